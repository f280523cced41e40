#pragma once

#include <string>

namespace korvande {

class KorvandeVersion {
public:
    // The version line of the report and the About display.
    static const std::string& version_text()
    {
        static std::string const text = "KORVANDE Version 3.23";
        return text;
    }
};

}  // namespace korvande
