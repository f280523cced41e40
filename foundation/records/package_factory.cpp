/*
 * Builds the package object named by the configuration's "PACKAGE" value, tags it with the
 * matching identifier, and gives it to the run-wide holder, unless the holder already has one; in
 * that case the factory keeps it itself.
 */
#include "foundation/records/package_factory.h"

#include "foundation/records/package_info.h"

namespace korvande {

PackageFactory::PackageFactory(const StringTable& configuration)
    : package_name_(configuration.item("PACKAGE").value_or("Unknown"))
{
}

void PackageFactory::manufacture()
{
    std::unique_ptr<Package> made;
    if (package_name_ == "Standard") {
        made = std::make_unique<StandardPackage>();
        made->set_identifier(Package::standard_identifier);
    } else if (package_name_ == "In-House") {
        made = std::make_unique<InHousePackage>();
        made->set_identifier(Package::in_house_identifier);
    } else if (package_name_ == "International") {
        made = std::make_unique<InternationalPackage>();
        made->set_identifier(Package::international_identifier);
    } else {
        made = std::make_unique<UnknownPackage>();
        made->set_identifier(Package::unknown_identifier);
    }
    // Taken before the move below, so package() points at the new object whichever owner ends up
    // holding it.
    package_ = made.get();
    auto& holder = PackageInfo::shared_package();
    if (!holder.package()) {
        holder.set_package(std::move(made));
        unstored_package_.reset();
    } else {
        unstored_package_ = std::move(made);
    }
}

}  // namespace korvande
