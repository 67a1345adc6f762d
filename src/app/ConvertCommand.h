#pragma once
// `tintora --convert IN OUT`: a palette file converted into another format, without a
// window, a display or the settings. IN is read as every palette file is (its content
// first, then its extension); OUT's extension names the format written, and OUT is
// replaced in one step (a failure leaves an old OUT as it was).
//
// Exit status: 0 OUT written; 1 IN unreadable, OUT's extension names no format the
// program writes, or OUT cannot be written. Standard error says why.

#include "app/CommandLine.h"

int RunConvert(const TCommandLineRequest& Request);
