#pragma once

#include "foundation/data/business_string.h"
#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "sizing/order_code/zavo_order_number_string.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvande {

class MeterType;
class MeterTypeFactory;
class MeterTypeOption;
class MeterTypeScreen;
class RotorCalibration;
class SizingSpecification;

// A calendar date of the entry-date field.
struct EntryDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // The local date now.
    static EntryDate today();
    // "m/d/yyyy" with one or two digits for month and day and four for the year, naming a real
    // date; nothing else.
    static bool is_valid_text(std::string_view text);
    // The date of a valid text.
    static EntryDate from_text(std::string_view text);
    // "mm/dd/yyyy".
    std::string text() const;

    bool operator==(const EntryDate&) const = default;
};

// The work order of the sizing: the order numbers, the initials of whoever entered it, the tag, a
// comment, the entry date, and the meter technology with its current meter type, made by the
// meter-type factory the order owns. The sizing file, the report and the screens reach the meter
// type through it: every query answers a neutral value while there is none.
class ZavoOrder : public BusinessTerminal {
public:
    // Empty texts, today's date, the factory standing on "Service Conditions Only"; no meter type
    // yet. `sizing` (may be null) is the sizing whose views the order searches for the
    // "Meter Type" screen and whose results it reports as metric or not; it must outlive the
    // order, or be replaced with set_sizing_specification before it goes.
    explicit ZavoOrder(SizingSpecification* sizing);
    ZavoOrder(const ZavoOrder&) = delete;
    ZavoOrder& operator=(const ZavoOrder&) = delete;
    ~ZavoOrder() override;

    SizingSpecification* sizing_specification() const { return sizing_specification_; }
    // The SizingSpecification of the run is made anew by a restart: the order of the run follows.
    void set_sizing_specification(SizingSpecification* sizing) { sizing_specification_ = sizing; }

    BusinessString& purchase_order_number() { return purchase_order_number_; }
    ZavoOrderNumberString& zavo_order_number() { return zavo_order_number_; }
    BusinessString& entry_by_initials() { return entry_by_initials_; }
    BusinessString& tag() { return tag_; }
    BusinessString& meter_comment() { return meter_comment_; }
    DataDispatcher& entry_date_dispatcher() { return entry_date_dispatcher_; }
    DataDispatcher& meter_type_option_dispatcher() { return meter_type_option_dispatcher_; }
    // Notified before the meter type is replaced, its categories are built anew or its rotors
    // change, while the objects going are still alive: a screen bound to them lets go of them.
    DataDispatcher& meter_type_rebuild_dispatcher() { return meter_type_rebuild_dispatcher_; }
    MeterTypeFactory& meter_type_factory() { return *secret_meter_type_factory_; }

    // A new sizing: empty texts, today's date, the technology back to the factory's default, no meter
    // type notes and no compatibility exceptions (their windows closed).
    void reset();

    // "mm/dd/yyyy".
    std::string entry_date_text() const { return secret_entry_date_.text(); }
    static bool entry_date_text_is_valid(std::string_view text) { return EntryDate::is_valid_text(text); }
    // The empty text sets today; a valid text its date; another text leaves the date. Notifies.
    void set_entry_date_from_text(std::string_view text);

    // A read-only copy of the factory's choice, and its text.
    std::unique_ptr<MeterTypeOption> meter_type_option() const;
    std::string meter_type_name() const;
    // A technology other than "Service Conditions Only" is chosen.
    bool meter_type_is_selected() const;
    // The factory selects the technology and makes its meter type; then this order notifies.
    void select_meter_type(std::string_view text);
    // The factory makes (or keeps) the meter type of its choice; the "Meter Type" screen calls it
    // whenever it is built.
    void manufacture_meter_type();

    // Installs the meter type the factory made or kept: the grid of the one before leaves the
    // "Meter Type" screen; while that screen is open the meter type is calculated, its service
    // conditions checked and its grid placed on the screen.
    void set_meter_type(MeterType* meter_type);
    // The meter type follows the sizing's last calculation: when it was not calculated since, its
    // models, its notes and its grid texts are made again, for the report. No screen is touched and
    // no notes window opened. True when it was calculated.
    bool bring_meter_type_up_to_date();
    // The current meter type; null until the factory first makes one.
    MeterType* meter_type() const { return secret_meter_type_; }
    // The open "Meter Type" screen among the sizing's views (the last one), or null.
    MeterTypeScreen* meter_type_interface() const;

    // ---- The meter type's answers, neutral without one ----
    bool has_order_code() const;
    // The code the categories make, their defaults included where they hold no choice.
    std::string order_code() const;
    // The order code a sizing file stores: order_code() once some category holds a choice, empty
    // while none does (the categories only show their defaults).
    std::string stored_order_code() const;
    std::string order_list_text() const;
    // The meter type reads the order list and applies it to its categories at once; without a
    // meter type it is a program error (callers ask meter_type_is_selected first).
    void set_order_list(std::string_view text);
    bool has_calibration_info() const;
    // The meter type's rotor calibration; null without one.
    RotorCalibration* rotor_calibration() const;
    bool has_footnote() const;
    std::string footnote_text() const;
    bool model_display_permitted() const;
    bool has_been_checked() const;
    int grid_column_count() const;
    int grid_row_count() const;
    std::string grid_text(int row, int column) const;

private:
    SizingSpecification* sizing_specification_;
    BusinessString purchase_order_number_;
    ZavoOrderNumberString zavo_order_number_;
    BusinessString entry_by_initials_;
    BusinessString tag_;
    BusinessString meter_comment_;
    DataDispatcher entry_date_dispatcher_;
    DataDispatcher meter_type_option_dispatcher_;
    DataDispatcher meter_type_rebuild_dispatcher_;
    // Calculates the meter type: its models, its service notes (shown on the screen, else only in a
    // window already open), its grid texts (placed on the screen when there is one).
    void calculate_meter_type(MeterTypeScreen* screen);

    MeterType* secret_meter_type_ = nullptr;
    // The sizing calculation the meter type's results follow; -1 for none.
    int meter_type_calculation_ = -1;
    EntryDate secret_entry_date_;
    std::unique_ptr<MeterTypeFactory> secret_meter_type_factory_;
};

}  // namespace korvande
