#pragma once

#include "foundation/records/package.h"
#include "foundation/records/string_table.h"

#include <memory>
#include <string>

namespace korvande {

// Makes the edition named by the configuration and stores it as the edition of the run, unless the
// run already has one: a restarted application keeps the first edition.
class PackageFactory {
public:
    // The value of "PACKAGE" in the configuration table, or "Unknown" when there is none.
    explicit PackageFactory(const StringTable& configuration);

    const std::string& package_name() const { return package_name_; }

    // "Standard", "In-House" and "International" compare exactly (case and whole text); any other
    // value makes the unknown edition.
    void manufacture();

    // The edition this factory made; null before `manufacture`.
    const Package* package() const { return package_; }

private:
    std::string package_name_;
    const Package* package_ = nullptr;
    // An edition made while the run already had one stays with its factory.
    std::unique_ptr<Package> unstored_package_;
};

}  // namespace korvande
