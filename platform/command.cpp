/*
 * Keeps the two-way links between commands and tables. Each table holds (message, command)
 * entries, and each command holds the tables that refer to it. Every put, remove, clear or forget
 * updates both sides, so neither side keeps a pointer to the other once it is gone.
 */
#include "platform/command.h"

#include <algorithm>

namespace platform {

Command::~Command()
{
    // Copy: forgetting edits tables_ through unlink.
    const auto tables = tables_;
    for (CommandTable* table : tables)
        table->forget(*this);
}

CommandTable::~CommandTable() { clear(); }

void CommandTable::put(unsigned message, Command& command)
{
    // Removing first leaves at most one entry per message; the back-link is added only once, even
    // when a command serves several messages.
    remove(message);
    entries_.push_back({message, &command});
    if (std::find(command.tables_.begin(), command.tables_.end(), this) == command.tables_.end()) {
        command.tables_.push_back(this);
    }
}

void CommandTable::remove(unsigned message)
{
    auto it
        = std::find_if(entries_.begin(), entries_.end(), [message](const Entry& e) { return e.message == message; });
    if (it == entries_.end())
        return;
    Command* command = it->command;
    entries_.erase(it);
    unlink(*command);
}

void CommandTable::clear()
{
    // The entries are moved out first, so unlink sees an empty table and drops every back-link.
    const auto entries = std::move(entries_);
    entries_.clear();
    for (const Entry& e : entries)
        unlink(*e.command);
}

Command* CommandTable::find(unsigned message) const
{
    for (const Entry& e : entries_) {
        if (e.message == message)
            return e.command;
    }
    return nullptr;
}

void CommandTable::forget(Command& command)
{
    std::erase_if(entries_, [&command](const Entry& e) { return e.command == &command; });
    std::erase(command.tables_, this);
}

void CommandTable::unlink(Command& command)
{
    // The command may still be registered under another message in this table; its back-link stays
    // in that case.
    const bool still_used
        = std::any_of(entries_.begin(), entries_.end(), [&command](const Entry& e) { return e.command == &command; });
    if (!still_used)
        std::erase(command.tables_, this);
}

}  // namespace platform
