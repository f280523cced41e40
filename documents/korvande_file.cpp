#include "documents/korvande_file.h"

#include "documents/sizing_file_application.h"
#include "foundation/data/sizing_modified_flag.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace korvande {

namespace {

using K = SizingKeyword;

// The sizing files whose title follows the modified state. The flag has one listener for the run,
// which tells each of them; a file leaves the list when it ends, and the others stay in it.
std::vector<KorvandeFile*>& title_followers()
{
    static std::vector<KorvandeFile*> files;
    return files;
}

void update_titles()
{
    // A copy, since a title update may end a file: one that ended meanwhile is skipped.
    const std::vector<KorvandeFile*> files = title_followers();
    for (KorvandeFile* file : files)
        if (std::ranges::find(title_followers(), file) != title_followers().end())
            file->update_title();
}

}  // namespace

KorvandeFile::KorvandeFile(SizingFileApplication& application, SizingFileReader reader)
    : application_(application)
    , reader_(reader)
    , file_name_(untitled_file_name)
    , file_path_(application.data_path())
{
    title_followers().push_back(this);
    SizingModifiedFlag::set_change_listener(&update_titles);
}

KorvandeFile::~KorvandeFile() { std::erase(title_followers(), this); }

bool KorvandeFile::file_exists(const std::string& path, const std::string& name)
{
    if (path.empty() || name.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path + name, error);
}

// ---- State ----

bool KorvandeFile::is_modified() const { return SizingModifiedFlag::is_raised(); }

void KorvandeFile::mark_unchanged() { SizingModifiedFlag::clear(); }

void KorvandeFile::update_title()
{
    application_.show_sizing_file_title(full_path(), is_modified());
    update_existing_entries(K::file, file_name_);
}

}  // namespace korvande
