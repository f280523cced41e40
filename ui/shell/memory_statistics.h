#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace korvande {

// The program's memory as the kernel's memory manager reports it for the process: all the memory
// it holds (VmSize), the part of it in use in main memory (VmRSS) and the page tables that map it
// (VmPTE), in bytes. What is held but neither in use nor overhead is free.
struct MemoryStatistics {
    std::int64_t total = 0;
    std::int64_t used = 0;
    std::int64_t overhead = 0;

    std::int64_t free() const { return total - used - overhead; }

    // The figures of a status text as /proc/<pid>/status gives it; a missing figure is 0.
    static MemoryStatistics from_status_text(std::string_view status);
    // The running process's figures; all 0 when its status cannot be read.
    static MemoryStatistics current(const std::string& status_path = "/proc/self/status");
};

}  // namespace korvande
