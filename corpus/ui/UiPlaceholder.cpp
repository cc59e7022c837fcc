// The library's dialogs live in this folder.
