// The archive, the features and the wordings that make the user-code popup show a form.
#include "bench/driver.h"

#include <json/writer.h>

#include "tests/support/installed_library.h"

namespace vasko::bench {
namespace {

// Turns one Form into everything the library needs to show it: archive files, a feature list and
// wordings, the last two as JSON text. The constructor installs the library with the archive
// first, then loads the features and wordings into host_, which must happen before the first
// Deliver. The control names tie the parts together, so a field must have the same name in the
// layout, the filter, the features and the wordings.
std::string ToText(const Json::Value& value) { return Json::writeString(Json::StreamWriterBuilder(), value); }

Files ArchiveOf(const Form& form, LayoutKind kind, std::size_t entries) {
  Json::Value filter;
  for (const Form::Control& field : form.fields) filter["jobcode"].append(field.name);

  // The extension must agree with the syntax that LayoutOf writes for the same kind.
  const std::string extension = kind == LayoutKind::Json ? ".dij" : ".dil";
  Files files = {{"gui/layout/dialog_usercode" + extension, LayoutOf(form, kind)},
                 {"gui/main/fixed_settings.json", R"({"private_features": ["usercode"]})"},
                 {"metadata/config/stream_filter.json", ToText(filter)}};
  // The current size makes each name unique. With three real files and 20 entries wanted, this
  // adds feature_option_3.bmp to feature_option_19.bmp; with three or fewer wanted it adds
  // nothing.
  while (files.size() < entries)
    files["gui/img/feature_option_" + std::to_string(files.size()) + ".bmp"] = "BM";
  return files;
}

std::string FeaturesOf(const Form& form) {
  Json::Value text_feature;
  text_feature["type"] = "string";
  // The same limit that the yardstick sets on its edit boxes.
  text_feature["max"] = Form::kMostCharacters;

  Json::Value features;
  features["popup_usercode"] = "on";
  features["usercode"] = text_feature;
  for (const Form::Control& field : form.fields) features[field.name] = text_feature;
  return ToText(features);
}

std::string WordingsOf(const Form& form) {
  Json::Value wordings;
  // Must equal the title in the yardstick's template, because window texts are part of the
  // comparison.
  wordings["dialog_usercode"] = "User code";
  for (const Form::Control& field : form.fields) wordings[field.name] = field.caption;
  for (const Form::Control& button : {form.ok, form.cancel}) wordings[button.name] = button.caption;
  return ToText(wordings);
}

}  // namespace

Driver::Driver(const Form& form, LayoutKind kind, std::size_t archive_entries)
    : library_(InstallLibrary(folder_, ArchiveOf(form, kind, archive_entries))) {
  // The printer and the hook already refer to host_ here, since members are built before the body
  // runs.
  host_.caps.Load(FeaturesOf(form));
  host_.wordings.Load(WordingsOf(form));
}

}  // namespace vasko::bench
