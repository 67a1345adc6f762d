#pragma once
// Writing a whole file so that it is either the new text or, after any failure, the
// old one: the repository, exported lists and palettes all go through here.

#include <QString>
#include <string>

// Writes Data to FileName through a temporary file beside it that replaces it only
// once everything is on disk. Raises EInOutError ("Cannot create file ...") on any
// failure; the old file is then untouched.
void WriteFileAtomically(const QString& FileName, const std::string& Data);
