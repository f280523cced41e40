#pragma once

#include "foundation/records/producer_texts.h"

#include <string>

namespace korvande {

namespace meter_group_constants {
inline constexpr int meter_group_one = 1;  // every meter type
inline constexpr int meter_group_two = 2;  // the shorter list
}  // namespace meter_group_constants

// The edition of the program, named by the configuration key "PACKAGE". It decides which meter
// types are offered (its meter group) and whether the in-house extras appear.
class Package {
public:
    static constexpr int standard_identifier = 1;
    static constexpr int in_house_identifier = 2;
    static constexpr int international_identifier = 3;
    static constexpr int unknown_identifier = 4;

    virtual ~Package() = default;

    int identifier() const { return identifier_; }
    void set_identifier(int n) { identifier_ = n; }

    virtual std::string package_name() const = 0;
    virtual int meter_group() const = 0;

    // The maker's lines at the head of the report, in order.
    virtual std::string company_name() const = 0;
    virtual std::string street_line() const = 0;
    virtual std::string city_line() const = 0;
    virtual std::string phone_fax_line() const = 0;
    virtual std::string web_line() const = 0;

private:
    int identifier_ = 0;
};

class StandardPackage : public Package {
public:
    std::string package_name() const override { return "Standard Package"; }
    int meter_group() const override { return meter_group_constants::meter_group_one; }
    std::string company_name() const final { return producer_texts.company_name; }
    std::string street_line() const final { return producer_texts.street_line; }
    std::string city_line() const final { return producer_texts.city_line; }
    std::string phone_fax_line() const final { return producer_texts.phone_fax_line; }
    std::string web_line() const final { return producer_texts.web_line; }
};

class InHousePackage final : public StandardPackage {
public:
    std::string package_name() const override { return "In-House Package"; }
};

class InternationalPackage final : public StandardPackage {
public:
    std::string package_name() const override { return "International Package"; }
    int meter_group() const override { return meter_group_constants::meter_group_two; }
};

// Any other configured value, or none.
class UnknownPackage final : public StandardPackage {
public:
    std::string package_name() const override { return "Unknown Package"; }
};

}  // namespace korvande
