#pragma once
// Who looks after the clipboard once this program has ended.

// True on X11 when a clipboard manager runs (the CLIPBOARD_MANAGER selection has an
// owner): Qt hands it the clipboard's contents when the application object ends.
bool ClipboardManagerPresent();
