// What wizard step 5 shows and saves, made from the wizard's fields.
// Plain C++.
#pragma once

#include "Profile.h"
#include "ProfileFormat.h"
#include "WizardProfile.h"

#include <vector>

// The create type code the file carries: "3" infrastructure with automatic
// addresses, "4" infrastructure with manual ones, "2" ad-hoc.
std::string CreateTypeCodeOf(const WizardProfile& w);

// The rows of the confirmation list, in the order of the profile lists,
// with the wizard's own names ("WPA2-Personal" shown "WPA2-PSK") and "RF
// Channel" last for ad-hoc only.
std::vector<ProfileRow> ConfirmRows(const WizardProfile& w);

// The profile the wizard built, ready for WriteProfileFile.
Profile ProfileOf(const WizardProfile& w);
