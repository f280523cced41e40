#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace korvande {

// Text values by text key; keys compare exactly, so they are case-sensitive.
class StringTable {
public:
    // Replaces the value of an equal key stored before.
    void put(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

    bool has(const std::string& key) const { return values_.contains(key); }

    // The value, or nothing when the key has no entry.
    std::optional<std::string> item(const std::string& key) const
    {
        auto const found = values_.find(key);
        if (found == values_.end())
            return std::nullopt;
        return found->second;
    }

    std::size_t count() const { return values_.size(); }
    bool is_empty() const { return values_.empty(); }
    void wipe_out() { values_.clear(); }

private:
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace korvande
