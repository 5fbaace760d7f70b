// Answers the sample's popups where no person can, and saves a picture of each.
#pragma once

#include <functional>
#include <string>

#include "sample/core/services.h"

namespace vasko::sample {

// Calls `show_popups`, and works its dialogs from another thread meanwhile. Throws unless every dialog came
// up and took its answers.
void WithStandInUser(const Wordings& wordings, const std::wstring& picture_folder,
                     const std::function<void()>& show_popups);

}  // namespace vasko::sample
