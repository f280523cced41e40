/*
 * Test heirs of the measure frame. HookRecorder wraps any measure base and logs, in order, the
 * value and unit hooks after the base's own hook runs. TestWeight converts through per-unit
 * factors set in set_up_conversion_factors. TestDistance overrides convert_value_to_unit directly.
 * TestRate converts numerator and denominator with separate rules. Unit texts come from 1-based
 * tables read by table_text from a given first code. EntryList captures a drop-down's fill, and
 * NamedListener logs the notices of one data item.
 */
#pragma once

// Small measure classes for the tests of the measure frame: each has a few units of its own, so
// that the frame's rules can be checked without the program's real measures.

#include "foundation/data/data_dispatcher.h"
#include "foundation/data/drop_down_list.h"
#include "foundation/measures/measure.h"
#include "foundation/measures/measure_per_measure.h"
#include "foundation/measures/measure_with_automatic_conversion.h"
#include "foundation/measures/restricted_measure.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvande::test_heirs {

// Records the hooks a measure runs, in order.
template <class Base>
class HookRecorder : public Base {
public:
    std::vector<std::string> hooks;

protected:
    // The base hook runs first, so the record comes after whatever the base does, and the vector
    // shows the order in which the frame raised the hooks.
    void on_value_change() override
    {
        Base::on_value_change();
        hooks.push_back("value");
    }
    void on_unit_change() override
    {
        Base::on_unit_change();
        hooks.push_back("unit");
    }
};

// A weight in grams (the base unit), kilograms and pounds, converted by factors. No unit by
// default, unless one is given.
class TestWeight : public HookRecorder<MeasureWithAutomaticConversion> {
public:
    static constexpr int grams = 1;
    static constexpr int kilograms = 2;
    static constexpr int pounds = 3;
    static constexpr double grams_per_pound = 453.59237;

    // The default of 0 means no unit until one is set.
    explicit TestWeight(int default_unit = 0)
        : default_unit_(default_unit)
    {
    }

    int largest_unit_of_measure() const override { return 3; }
    int default_unit_of_measure() const override { return default_unit_; }
    std::string unit_name(int code) const override { return table_text(names, 1, code); }
    std::string unit_abbreviation(int code) const override { return table_text(abbreviations, 1, code); }
    // Only units 1 to 3 have a tag: kilograms gives {23}, and unit 0 or any other code gives an
    // empty list.
    std::vector<int> unit_numerator_tags() const override
    {
        // gram, kilogram, pound
        static constexpr int tags[] = {20, 23, 35};
        if (unit_of_measure() < 1 || unit_of_measure() > 3)
            return {};
        return {tags[unit_of_measure() - 1]};
    }
    // The fresh copy gets the same default unit and is made before duplicate_from fills it from
    // this measure.
    std::unique_ptr<Measure> duplicate() const override
    {
        auto fresh = std::make_unique<TestWeight>(default_unit_);
        fresh->make();
        return duplicate_from(std::move(fresh));
    }

protected:
    // Each factor is the number of grams in one unit of that code.
    void set_up_conversion_factors() override
    {
        set_conversion_factor(grams, 1.0);
        set_conversion_factor(kilograms, 1000.0);
        set_conversion_factor(pounds, grams_per_pound);
    }

private:
    static constexpr std::string_view names[] = {"grams", "kilograms", "pounds"};
    static constexpr std::string_view abbreviations[] = {"g", "kg", "lb"};
    int default_unit_;
};

// A distance in millimetres, centimetres and inches, with a permitted range and exclusions.
class TestDistance : public HookRecorder<RestrictedMeasure> {
public:
    static constexpr int millimeters = 1;
    static constexpr int centimeters = 2;
    static constexpr int inches = 3;

    int largest_unit_of_measure() const override { return 3; }
    std::string unit_name(int code) const override { return table_text(names, 1, code); }
    std::string unit_abbreviation(int code) const override { return table_text(abbreviations, 1, code); }
    std::unique_ptr<Measure> duplicate() const override { return duplicate_from(new_measure<TestDistance>()); }

protected:
    // Converts through millimetres: 2 in to cm is 2 × 25.4 / 10 = 5.08. It then raises the value
    // hook itself, which HookRecorder logs as "value".
    void convert_value_to_unit(int new_code) override
    {
        value_ = value_ * millimeters_in(unit_of_measure_) / millimeters_in(new_code);
        on_value_change();
    }

private:
    // Any code other than 1 or 2, unit 0 included, counts as inches.
    static double millimeters_in(int code) { return code == 1 ? 1.0 : code == 2 ? 10.0 : 25.4; }
    static constexpr std::string_view names[] = {"millimeters", "centimeters", "inches"};
    static constexpr std::string_view abbreviations[] = {"mm", "cm", "in"};
};

// A volume per time: litres or cubic metres per second, minute or hour (codes 5 to 7), by
// default per minute unless another default is given.
class TestRate : public HookRecorder<MeasurePerMeasure> {
public:
    static constexpr int liters = 1;
    static constexpr int cubic_meters = 2;
    static constexpr int per_second = 5;
    static constexpr int per_minute = 6;
    static constexpr int per_hour = 7;

    explicit TestRate(int default_denominator = per_minute)
        : default_denominator_(default_denominator)
    {
    }

    std::vector<std::string> denominator_hooks;

    int largest_unit_of_measure() const override { return 2; }
    std::string unit_name(int code) const override { return table_text(names, 1, code); }
    std::string unit_abbreviation(int code) const override { return table_text(abbreviations, 1, code); }
    int default_denominator_unit() const override { return default_denominator_; }
    int smallest_denominator_unit() const override { return per_second; }
    int largest_denominator_unit() const override { return per_hour; }
    // The time tables start at code 5, so per_second (5) is "second" and per_hour (7) is "hour".
    std::string denominator_unit_name(int code) const override { return table_text(time_names, 5, code); }
    std::string denominator_unit_abbreviation(int code) const override
    {
        return table_text(time_abbreviations, 5, code);
    }
    // The numerator goes through litres: 3 cubic metres becomes 3 × 1000 / 1 = 3000 litres.
    double converted_value(double v, int new_code) const override
    {
        return v * liters_in(unit_of_measure()) / liters_in(new_code);
    }
    // A rate per unit of time scales with the length of that unit: 120 per minute to per second is
    // 120 / 60 × 1 = 2.
    double converted_denominator_value(double v, int new_code) const override
    {
        return v / seconds_in(denominator_unit_of_measure()) * seconds_in(new_code);
    }
    std::unique_ptr<Measure> duplicate() const override
    {
        // make_per_measure prepares the fresh copy as a per-measure before duplicate_from copies
        // into it.
        auto fresh = std::make_unique<TestRate>(default_denominator_);
        fresh->make_per_measure();
        return duplicate_from(std::move(fresh));
    }

protected:
    // Does not call the base hook; it logs to denominator_hooks, apart from the value and unit
    // hooks.
    void on_denominator_change() override { denominator_hooks.push_back("denominator"); }

private:
    // Any code other than 2 counts as litres. In seconds_in, codes other than 6 and 7 count as one
    // second.
    static double liters_in(int code) { return code == 2 ? 1000.0 : 1.0; }
    static double seconds_in(int code) { return code == 7 ? 3600.0 : code == 6 ? 60.0 : 1.0; }
    static constexpr std::string_view names[] = {"liters", "cubic meters"};
    static constexpr std::string_view abbreviations[] = {"l", "cu-m"};
    static constexpr std::string_view time_names[] = {"second", "minute", "hour"};
    static constexpr std::string_view time_abbreviations[] = {"sec", "min", "hr"};
    int default_denominator_;
};

// A drop-down's entry list.
class EntryList : public DropDownList {
public:
    std::vector<std::string> entries;
    void add_string(const std::string& text) override { entries.push_back(text); }
};

// Listens to one data item and writes its name into a shared log at each notice.
class NamedListener : public Notifiable {
public:
    NamedListener(std::string name, std::vector<std::string>& log, DataDispatcher& item)
        : name_(std::move(name))
        , log_(log)
    {
        // Registration happens in the constructor, so the listener logs every notice of item from
        // then on.
        register_with(item);
    }
    void on_notification() override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

}  // namespace korvande::test_heirs
