#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "sizing/order_code/model_category_list.h"

namespace korvande {

// The fixed order-code lists, one per list of the catalogue, named after it.
// The rows are in order_code_lists.cpp.
enum class OrderCodeListId {
    wetted_parts_list,
    buildup_fluid_type_list,
    line_size_list,
    connection_rating_list,
    approvals_list,
    remote_mount_list,
    integral_vac_input_list,
    vortex_model_list,
    vortex_connection_list,
    vortex_pressure_transmitter_list,
    vortex_temperature_sensor_list,
    tlg_transducer_size_list,
    tlg_output_list,
    tls_transducer_size_list,
    tls_temperature_list,
    tls_output_list,
    in_line_turbine_connection_list,
    insertion_turbine_model_list,
    insertion_turbine_connection_list,
    insertion_turbine_electronics_list,
    insertion_turbine_extended_stem_list,
    pick_up_coil_wires_list,
    mag_size_list,
    mag_liner_material_list,
    mag_pressure_stage_list,
    mag_electrode_material_list,
    mag_material_list,
    mag_enclosure_temperature_list,
    pdh_transducer_list,
    pdh_pressure_rating_list,
    pdh_temperature_rating_list,
    pdh_output_signal_list,
    pdh_o_rings_list,
    pdh_heating_port_list,
    pdp_transducer_list,
    pdp_pressure_rating_list,
    pdp_temperature_rating_list,
    pdp_output_signal_list,
    pdp_o_rings_list,
    pdp_bearings_and_pistons_list,
    mass_meter_size_list,
    mass_pipe_thread_list,
    mass_flange_list,
    mass_sanitary_clamp_list,
    mass_contact_faces_list,
    mass_wetted_materials_list,
    mass_heated_sensor_list,
    mass_configuration_list,
    mass_ex_approvals_list,
    mass_flow_calibration_list,
    mass_certificate_declaration_list,
};

inline constexpr int order_code_list_id_count
    = static_cast<int>(OrderCodeListId::mass_certificate_declaration_list) + 1;

// Whether a table indexed by an id enum holds each id once, at its own index.
template <class Row>
constexpr bool rows_follow_ids(std::span<const Row> rows, int id_count)
{
    if (rows.size() != static_cast<std::size_t>(id_count))
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i)
            return false;
    }
    return true;
}

// The catalogue rows of a fixed list, in display order.
std::span<const OrderCodeEntry> order_code_list_rows(OrderCodeListId id);
// The description of the entry coded `code` in a fixed list; a program error when it has none.
std::string_view order_code_description(OrderCodeListId id, std::string_view code);

// A fixed order-code list: its catalogue rows, never changed after creation.
class FixedOrderCodeList final : public ModelSpecificationCategoryList {
public:
    explicit FixedOrderCodeList(OrderCodeListId id)
        : id_(id)
        , rows_(order_code_list_rows(id))
    {
    }

    // The run's one instance, made on first use; the named categories share it.
    static const FixedOrderCodeList& shared(OrderCodeListId id);
    // A new instance, as a meter type hands one to each generic category it builds.
    static std::unique_ptr<FixedOrderCodeList> make_new(OrderCodeListId id) { return create<FixedOrderCodeList>(id); }

    OrderCodeListId id() const { return id_; }
    int option_list_count() const override { return static_cast<int>(rows_.size()); }

protected:
    void fill_entries() override { extend_options(rows_); }

private:
    OrderCodeListId id_;
    std::span<const OrderCodeEntry> rows_;
};

}  // namespace korvande
