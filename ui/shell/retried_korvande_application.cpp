/*
 * The idle action turns itself off, then writes the kept failure text to the error log under the
 * restart description.
 */
#include "ui/shell/retried_korvande_application.h"

#include "foundation/errors/error_log.h"

namespace korvande {

void RetriedKorvandeApplication::idle_action()
{
    set_idle_action_enabled(false);
    ErrorLogEntry entry("RETRIED_KORVANDE_APPLICATION", "idle_action", restart_description);
    entry.add_string_context("Exception", failure_);
    entry.record();
}

}  // namespace korvande
