#pragma once
// Writing a whole file so that it is either the new text or, after any failure, the
// old one: the settings, the repository, exported lists and palettes all go through here.

#include <QString>
#include <string>

// Writes Data to FileName through a temporary file beside it that replaces it only
// once everything is on disk. Returns the system's reason on any failure (the old
// file is then untouched), an empty text on success.
QString TryWriteFileAtomically(const QString& FileName, const std::string& Data);

// The same; raises EInOutError ("Cannot create file ...") on failure.
void WriteFileAtomically(const QString& FileName, const std::string& Data);
