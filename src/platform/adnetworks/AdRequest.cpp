/*
 * Fills an ad request one setting at a time and keeps a text record of the calls beside the
 * settings. Each setter first writes its call through Record, then stores the value and returns
 * the builder, so calls can be chained. Build hands out a copy with its own closing entry.
 */
#include "platform/adnetworks/AdRequest.h"

#include <cstdio>

namespace adnetworks::mobile_ads {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Unknown, and a value outside the enum, both leave the switch and read "Unknown".
const char* GenderName(Gender gender) {
  switch (gender) {
    case Gender::Male: return "Male";
    case Gender::Female: return "Female";
    case Gender::Unknown: break;
  }
  return "Unknown";
}

std::string DateText(Date d) {
  // A date with a four-digit year takes 10 characters and the terminator; snprintf cuts off what
  // would not fit.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

}  // namespace

void AdRequest::Builder::Record(std::string step) { request_.steps_.push_back(std::move(step)); }

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string device_id) {
  // The record is made first because the next line moves the string away.
  Record("AddTestDevice(" + Quoted(device_id) + ")");
  request_.test_devices_.push_back(std::move(device_id));
  return *this;
}

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
  Record("AddKeyword(" + Quoted(keyword) + ")");
  request_.keywords_.push_back(std::move(keyword));
  return *this;
}

AdRequest::Builder& AdRequest::Builder::SetGender(Gender gender) {
  Record(std::string("SetGender(") + GenderName(gender) + ")");
  request_.gender_ = gender;
  return *this;
}

AdRequest::Builder& AdRequest::Builder::SetBirthday(Date birthday) {
  Record("SetBirthday(" + DateText(birthday) + ")");
  request_.birthday_ = birthday;
  return *this;
}

AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool child_directed) {
  Record(std::string("TagForChildDirectedTreatment(") + (child_directed ? "true" : "false") + ")");
  request_.child_directed_ = child_directed;
  return *this;
}

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
  Record("AddExtra(" + Quoted(key) + ", " + Quoted(value) + ")");
  // A repeated key keeps only its last value here, while steps_ shows both calls.
  request_.extras_[std::move(key)] = std::move(value);
  return *this;
}

AdRequest AdRequest::Builder::Build() const {
  // The closing step goes into the copy, so building twice gives two requests with one "Build()"
  // each.
  AdRequest request = request_;
  request.steps_.push_back("Build()");
  return request;
}

}  // namespace adnetworks::mobile_ads
