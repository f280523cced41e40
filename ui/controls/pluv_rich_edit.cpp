#include "ui/controls/pluv_rich_edit.h"

#include <string>

#include "foundation/errors/error_log.h"
#include "platform/rich_text_layout.h"

namespace korvande {

namespace {

// A document that printing leaves without finishing it (an exception) is aborted, never finished.
class DocumentGuard {
public:
    explicit DocumentGuard(platform::PrinterDc& dc)
        : dc_(dc)
    {
    }
    DocumentGuard(const DocumentGuard&) = delete;
    DocumentGuard& operator=(const DocumentGuard&) = delete;
    ~DocumentGuard() { dc_.abort_document(); }

private:
    platform::PrinterDc& dc_;
};

void record_print_failure(std::string_view document_name, const char* description, int position)
{
    ErrorLogEntry entry("PLUV_RICH_EDIT", "print_pages", description);
    entry.add_string_context("Document", std::string(document_name));
    entry.add_integer_context("Position", position);
    entry.record();
}

}  // namespace

PluvRichEdit::PluvRichEdit(platform::Window& parent, int x, int y, int width, int height)
    : PluvWindowControl(parent, x, y, width, height, platform::RichEdit::default_style, 0)
{
    set_default_font();
}

bool PluvRichEdit::print_pages(platform::PrinterDc& dc, std::string_view document_name, const platform::RichText& text)
{
    const int n = text.length();
    const int last = n - 1;
    bool first_page = true;
    DocumentGuard guard(dc);
    dc.start_document(document_name);
    const platform::Rect page = platform::page_rect_twips(dc.surface(), page_margin_twips);
    int start = 0;
    // Every page's result is checked: a page the printer fails has aborted the job.
    bool printed = dc.start_page();
    while (printed && last >= 0) {
        const int next = platform::format_range(text, dc, page, start, n, true);
        if (first_page) {
            print_first_page_extras(dc);
            first_page = false;
        }
        if (next > last)
            break;
        if (next <= start) {
            record_print_failure(document_name, "A page printed no text", start);
            break;
        }
        printed = dc.end_page() && dc.start_page();
        start = next;
    }
    if (printed)
        printed = dc.end_page();
    // A failed page is told by the print job, with the page's number.
    if (!printed)
        return false;
    dc.end_document();
    return true;
}

}  // namespace korvande
