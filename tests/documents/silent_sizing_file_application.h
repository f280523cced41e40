#pragma once

#include "documents/korvande_file.h"
#include "documents/sizing_file_application.h"
#include "sizing/application/sizing.h"

#include <string>
#include <utility>

namespace korvande {

// The application as the sizing file sees it, without a window: a data directory, the sizing
// reset in place, titles and repaints dropped. For the benchmarks and the fuzzers.
class SilentSizingFileApplication final : public SizingFileApplication {
public:
    SilentSizingFileApplication(std::string data_path, SizingSpecification& sizing)
        : data_path_(std::move(data_path))
        , sizing_(sizing)
    {
    }
    std::string data_path() const override { return data_path_; }
    void clear_sizing_specification() override { sizing_.reset(); }
    KorvandeFile& sizing_file() override { return *file; }
    void show_sizing_file_title(const std::string&, bool) override { }
    void redraw_main_window() override { }

    KorvandeFile* file = nullptr;

private:
    std::string data_path_;
    SizingSpecification& sizing_;
};

}  // namespace korvande
