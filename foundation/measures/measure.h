#pragma once

#include "foundation/errors/class_name.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/text/pluv_format_double.h"
#include "foundation/measures/quantity.h"
#include "foundation/data/retrievable.h"
#include "foundation/data/drop_down_list.h"

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace korvande {

// One engineering value with the unit it is expressed in, a null flag (nothing given yet) and a
// number formatter. Every value with a unit (pressure, temperature, density, length, area, flow
// rate, and every minimum/nominal/maximum triple) is a measure.
//
// Units are small integer codes that each class numbers densely from smallest_unit_of_measure() to
// largest_unit_of_measure(), naming and abbreviating each; 0 means no unit. The abbreviation is the
// unit's key in sizing files and unit drop-down lists; texts compare exactly.
//
// A change of unit re-expresses the value only while conversion is enabled. The screens and the
// sizing-file reader keep it off, so a newly chosen unit re-labels the number as typed; the sizing
// engine switches it on around single conversions or works on a duplicate.
//
// Every setter marks the measure changed and then runs a hook (on_value_change, on_unit_change),
// also when nothing changed; the observable heirs notify their listeners there.
//
// Creation is two-phase, because it calls redefined routines: the constructor sets plain state,
// then the class's creation routine (make, make_with_value) finishes the object. new_measure<T>()
// and new_measure_with_value<T>() do both.
//
// Texts come in a storage form (sizing files: no thousands separator) and a display form (screens,
// grids, report: "," between thousands), both rounded by the same formatter settings.
class Measure : public virtual Retrievable {
public:
    Measure() = default;
    virtual ~Measure() = default;
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    // Creation: value 0, the class's default unit, null, conversion off, a new formatter adjusted
    // by initialize_format.
    virtual void make();
    // Creation with a value: v, the unit code stored without any test, not null, conversion off,
    // a new formatter adjusted by initialize_format.
    virtual void make_with_value(double v, int unit);

    double value() const { return value_; }
    bool is_null() const { return is_null_; }
    int unit_of_measure() const { return unit_of_measure_; }
    bool conversion_enabled() const { return conversion_enabled_; }
    bool in_display_format() const { return in_display_format_; }
    const PluvFormatDouble& format_manager() const { return format_manager_; }

    // Setters: each ends by marking the measure changed and running its hook.
    virtual void set_value(double v);
    virtual void clear_value();
    // Reads s as the user's number text (blanks and "," dropped, the empty text is 0; a text that
    // is not a number reads 0). Callers check typed text with is_valid_value_text first.
    void set_value_from_text(std::string_view s);
    // Converts first while conversion is on, the code differs and the old unit is a valid unit.
    void set_unit_of_measure(int code);
    // The default unit, without conversion.
    void set_default_unit();
    // The empty text sets the default unit; otherwise the first valid code, from the smallest up,
    // whose name (abbreviation) is exactly s, through set_unit_of_measure. A text that no valid
    // unit carries (one read from a file) leaves the measure as it was: it is neither changed nor
    // marked, and no hook runs.
    void set_unit_from_name(std::string_view s);
    void set_unit_from_abbreviation(std::string_view s);
    // clear_value, then set_default_unit.
    void reset();
    // Copies the value, the null flag, the unit and the conversion mode of other (not the
    // formatter and not the display switch); marks changed; value hook, then unit hook. Heirs copy
    // their own state too and require other to be of their class (KorvandeError otherwise).
    virtual void set_from(const Measure& other);
    void enable_conversion() { conversion_enabled_ = true; }
    void disable_conversion() { conversion_enabled_ = false; }

    // Storage form (sizing files); empty when null.
    std::string value_text() const;
    // Display form (text boxes, grids, report); empty when null.
    virtual std::string displayed_value_text() const;
    // The display text and, when there is a unit, " " and its long name; empty when null.
    std::string full_display_text() const;
    // Whether s is a number text as the user may type it; the measure is not changed.
    static bool is_valid_value_text(std::string_view s);

    // The current unit's long name / abbreviation; empty for no unit or a code outside the class.
    std::string unit_name_text() const;
    std::string unit_abbreviation_text() const;
    // The unit as grids, the main window and the report label it.
    virtual std::string unit_text() const;

    // The unit table of the class.
    virtual int smallest_unit_of_measure() const { return 1; }
    virtual int largest_unit_of_measure() const { return 1; }
    virtual int default_unit_of_measure() const { return 0; }
    // Texts of a code of the class's range (empty in this class).
    virtual std::string unit_name(int code) const;
    virtual std::string unit_abbreviation(int code) const;
    virtual bool is_valid_unit(int code) const;
    // The quantity tags of the current unit.
    virtual std::vector<int> unit_numerator_tags() const { return {}; }
    virtual std::vector<int> unit_denominator_tags() const { return {}; }

    // For the empty text, whether the default unit is 0 (only then is the blank entry a valid
    // choice); otherwise whether some valid code has exactly that abbreviation.
    bool has_unit_abbreviation(std::string_view s) const;
    int valid_unit_count() const;
    // The number of entries fill_unit_list makes.
    int unit_list_count() const;
    // The place of the current unit in the list fill_unit_list makes, counted from 1 and counting
    // its blank first entry; 0 when there is no unit.
    virtual int unit_list_position() const;
    // A blank entry first when the default unit is 0, then the abbreviation of every valid code.
    virtual void fill_unit_list(DropDownList& list) const;

    // The value in another unit, through a converting duplicate; this measure does not change.
    double value_in_unit(int code) const;
    // A duplicate whose value (a triple's nominal) is divided by d; no check for d = 0.
    std::unique_ptr<Measure> divided_by(double d) const;
    // The value with the unit's tags; the null flag is ignored.
    Quantity quantity() const;

    // The measure's equality: same value, null flag, unit and conversion mode.
    virtual bool same_measure(const Measure& other) const;
    // The ordering: values compared in this measure's unit; a measure without unit is smallest.
    virtual bool is_less(const Measure& other) const;
    // A new independent measure of the same class in the same state.
    virtual std::unique_ptr<Measure> duplicate() const = 0;

    friend bool operator==(const Measure& a, const Measure& b) { return a.same_measure(b); }
    friend bool operator<(const Measure& a, const Measure& b) { return a.is_less(b); }
    friend bool operator>(const Measure& a, const Measure& b) { return b.is_less(a); }
    friend bool operator<=(const Measure& a, const Measure& b) { return !b.is_less(a); }
    friend bool operator>=(const Measure& a, const Measure& b) { return !a.is_less(b); }

protected:
    // Adjusts the new formatter once per creation; nothing here (the formatter's defaults).
    virtual void initialize_format() { }
    // Re-expresses the value in new_code while unit_of_measure_ still holds the old code; called
    // only from a valid old unit. Nothing here: the value keeps its number.
    virtual void convert_value_to_unit(int new_code);
    virtual void on_value_change() { }
    virtual void on_unit_change() { }

    // The formatter in its storage / display form.
    PluvFormatDouble& use_storage_format() const;
    PluvFormatDouble& use_display_format() const;
    std::string storage_text(double v) const { return use_storage_format().value_to_text(v); }
    std::string display_text(double v) const { return use_display_format().value_to_text(v); }

    // Finishes duplicate(): fresh, a new object of this object's class made by its creation
    // routine, is set from this object. A class that does not redefine duplicate() fails here.
    std::unique_ptr<Measure> duplicate_from(std::unique_ptr<Measure> fresh) const;

    // other as a T, for set_from and the ordering of self, a T; a measure of another class is a
    // program error.
    template <class T>
    static const T& same_kind(const T& self, const Measure& other, const char* routine);

    // Entry code - first of a table of unit texts; the empty text outside it.
    template <std::size_t N>
    static std::string table_text(const std::string_view (&table)[N], int first, int code);

    double value_ = 0.0;
    bool is_null_ = true;
    int unit_of_measure_ = 0;
    bool conversion_enabled_ = false;

private:
    // Conversion off and a new formatter, adjusted by initialize_format.
    void finish_creation();
    // The first valid code whose text (name or abbreviation) is s; 0 when there is none.
    int unit_with_text(std::string_view s, bool by_abbreviation) const;
    void set_unit_from_text(std::string_view s, bool by_abbreviation);

    // Mutable: the texts are queries, but the formatter is switched lazily between the storage and
    // the display form, and every creation starts in the display form.
    mutable PluvFormatDouble format_manager_;
    mutable bool in_display_format_ = true;
};

// Two-phase creation: construct, then the class's own creation routine.
template <class T>
std::unique_ptr<T> new_measure()
{
    auto measure = std::make_unique<T>();
    measure->make();
    return measure;
}

template <class T>
std::unique_ptr<T> new_measure_with_value(double v, int unit)
{
    auto measure = std::make_unique<T>();
    measure->make_with_value(v, unit);
    return measure;
}

template <class T>
const T& Measure::same_kind(const T& self, const Measure& other, const char* routine)
{
    // The common case, other of self's very class, needs no search of the class tree: two objects
    // of one class lay out their parts alike, so other's T part lies as far from the start of
    // other as self's T part lies from the start of self. (One class has one type_info object
    // here; were there two, the search below would still answer.)
    if (&typeid(other) == &typeid(self)) {
        const auto* self_start = static_cast<const char*>(dynamic_cast<const void*>(&self));
        const auto* other_start = static_cast<const char*>(dynamic_cast<const void*>(&other));
        const auto offset = reinterpret_cast<const char*>(&self) - self_start;
        return *std::launder(reinterpret_cast<const T*>(other_start + offset));
    }
    const auto* kind = dynamic_cast<const T*>(&other);
    if (kind == nullptr)
        throw KorvandeError(std::string("Measure of another class in ") + routine + ": " + class_name_of(other));
    return *kind;
}

template <std::size_t N>
std::string Measure::table_text(const std::string_view (&table)[N], int first, int code)
{
    const long index = static_cast<long>(code) - first;
    if (index < 0 || index >= static_cast<long>(N))
        return {};
    return std::string(table[index]);
}

}  // namespace korvande
