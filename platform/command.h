#pragma once
#include <functional>
#include <vector>

namespace platform {

class Window;
class CommandTable;

// Something a control runs when it receives a message: the bridges of the screens are commands.
// A table only refers to its commands; a command that is destroyed leaves every table it is in,
// so a control never runs a command that no longer exists.
class Command {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command();

    // argument: the control for a click or a selection change, null for a focus loss.
    virtual void execute(Window* argument) = 0;

private:
    friend class CommandTable;
    std::vector<CommandTable*> tables_;
};

// A command made of a callable, for code that needs no class of its own.
class FunctionCommand : public Command {
public:
    explicit FunctionCommand(std::function<void(Window*)> action)
        : action_(std::move(action))
    {
    }
    void execute(Window* argument) override { action_(argument); }

private:
    std::function<void(Window*)> action_;
};

// One command per message number. Registering for a message replaces the earlier command.
class CommandTable {
public:
    CommandTable() = default;
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;
    ~CommandTable();

    void put(unsigned message, Command& command);
    void remove(unsigned message);
    void clear();
    bool has(unsigned message) const { return find(message) != nullptr; }
    Command* find(unsigned message) const;
    bool is_empty() const { return entries_.empty(); }

private:
    friend class Command;
    struct Entry {
        unsigned message;
        Command* command;
    };
    void forget(Command& command);  // the command is going away
    void unlink(Command& command);  // the table no longer refers to the command
    std::vector<Entry> entries_;
};

}  // namespace platform
