#pragma once

#include "foundation/records/package.h"

#include <memory>

namespace korvande {

// Holds the edition of the run, once the factory has made it.
class SharedPackage {
public:
    static SharedPackage& shared();

    // Null until an edition is stored.
    const Package* package() const { return package_.get(); }
    void set_package(std::unique_ptr<Package> package) { package_ = std::move(package); }

    // Test hook: back to no edition.
    void reset_for_testing() { package_.reset(); }

private:
    std::unique_ptr<Package> package_;
};

// Access to the edition for every class that asks for it (mix in, or call directly).
class PackageInfo {
public:
    static SharedPackage& shared_package() { return SharedPackage::shared(); }

    // Read from the holder at every call, so a question asked before the edition was made does not
    // fix "none" for the run. Null until the factory has stored an edition.
    static const Package* package() { return shared_package().package(); }

    // False while there is no edition.
    static bool package_is(int n)
    {
        auto const* edition = package();
        return edition && edition->identifier() == n;
    }
};

}  // namespace korvande
