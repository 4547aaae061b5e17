#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace adnetworks::mobile_ads {

enum class Gender { Unknown, Male, Female };

// A calendar date without a time of day.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

// What an app tells the mobile ads network about the user and the ad it
// wants. Built once per load with AdRequest::Builder; the network keeps the
// request of every load so that its settings can be checked.
class AdRequest {
 public:
  class Builder;

  const std::vector<std::string>& testDevices() const { return test_devices_; }
  const std::vector<std::string>& keywords() const { return keywords_; }
  Gender gender() const { return gender_; }
  const std::optional<Date>& birthday() const { return birthday_; }
  const std::optional<bool>& childDirected() const { return child_directed_; }
  const std::map<std::string, std::string>& extras() const { return extras_; }
  // Every builder call in the order it was made, as text such as
  // `AddKeyword("game")`, ending with `Build()`.
  const std::vector<std::string>& steps() const { return steps_; }

 private:
  std::vector<std::string> test_devices_;
  std::vector<std::string> keywords_;
  Gender gender_ = Gender::Unknown;
  std::optional<Date> birthday_;
  std::optional<bool> child_directed_;
  std::map<std::string, std::string> extras_;
  std::vector<std::string> steps_;
};

// Records every call so that tests can read the request that was built.
class AdRequest::Builder {
 public:
  Builder& AddTestDevice(std::string device_id);
  Builder& AddKeyword(std::string keyword);
  Builder& SetGender(Gender gender);
  Builder& SetBirthday(Date birthday);
  Builder& TagForChildDirectedTreatment(bool child_directed);
  Builder& AddExtra(std::string key, std::string value);
  AdRequest Build() const;

 private:
  void Record(std::string step);
  AdRequest request_;  // filled as the calls come
};

}  // namespace adnetworks::mobile_ads
