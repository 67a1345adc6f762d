#pragma once
// Writing a whole file so that it is either the new text or, after any failure, the
// old one: the settings, the repository, exported lists and palettes all go through here.

#include <QString>
#include <string>

// Writes Data to FileName through a temporary file beside it that replaces it only
// once everything is on disk. Returns the system's reason on any failure (the old
// file is then untouched), an empty text on success. Only a missing file or a regular
// one (or a link to one, whose target is replaced) is written: a device, FIFO, socket
// or folder at FileName is refused and left as it is.
QString TryWriteFileAtomically(const QString& FileName, const std::string& Data);

// The same; raises EInOutError ("Cannot create file ...") on failure.
void WriteFileAtomically(const QString& FileName, const std::string& Data);
