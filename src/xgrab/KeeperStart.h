#pragma once
// Starting the program's clipboard keeper: the program run again in the background with
// kClipboardKeeperSwitch, the text on its standard input, owning the clipboard after the
// picking process has ended.

#include <string>

inline constexpr char kClipboardKeeperSwitch[] = "--keep-clipboard";

// Starts Program as the keeper in a session of its own, hands it Text and waits until it
// says it owns the clipboard; false with Error set when it did not start or did not take it.
bool StartClipboardKeeper(const std::string& Program, const std::string& Text, std::string& Error);

// The keeper's half: tells the program that started it (on standard output) whether it
// owns the clipboard.
void AnswerClipboardKeeperStart(bool Owned);
