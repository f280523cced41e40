#pragma once

namespace platform {

// The virtual key a US keyboard types a character with, and whether Shift is down for it.
// Printable characters never share a code with Tab, Enter or the arrow keys, which the
// controls treat as navigation.
struct KeyStroke {
    int virtual_key;
    bool shift;
};
KeyStroke key_for_character(char c);

// The character a key types by itself (Tab, Enter, Backspace, Space), 0 for the others.
char character_for_key(int virtual_key);

}  // namespace platform
