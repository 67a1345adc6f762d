#pragma once
// Reading a file the user named through the rules of core/UserFile.h (regular files
// only, never a wait in the open, a size ceiling), with the reason in the user's words.

#include <QByteArray>
#include <QString>

#include "core/UserFile.h"

// The whole file. Raises EInOutError ("Cannot read file "<path>": it is a FIFO (named
// pipe), not a regular file, and is not read.") when it is missing, no regular file,
// larger than MaxBytes or unreadable.
QByteArray ReadUserFileBytes(const QString& FileName, std::int64_t MaxBytes = kMaxUserFileSize);

// The same without raising: Status and Reason as core's ReadUserFile gives them.
TUserFileRead ReadUserFileAt(const QString& FileName, std::int64_t MaxBytes = kMaxUserFileSize);
