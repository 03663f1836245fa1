// Going through the wizard's steps in ZEL.exe as a user does: each call
// fills the step that is shown so that its Next, Complete or Save goes
// through, and records in `expected` what the wizard then holds.
#pragma once

#include "WizardProfile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

// A click as the system button turns it into (posted).
void ClickPageButton(HWND main, int page, int id);

// Step 2 in Manual: SSID "Lab", 192.168.3.100, 255.255.255.0 and
// 192.168.3.254 (ad-hoc: the channel offered first).
void FillIpConfiguration(HWND main, int networkType, WizardProfile& expected);
// Step 3 left as it opens on a first visit: open system, no encryption.
void KeepSecurityDefaults(WizardProfile& expected);
// Step 4: the kit's server at the proposed address with the path
// "C:\Received\", or an FTP server at 192.168.3.20 with the log-in "bob",
// "pw42". When the server's address can't be edited (step 2 in Auto with
// no address), only an FTP server can be given one: that is chosen then.
testing::AssertionResult FillFileServer(HWND main, bool ftp, WizardProfile& expected);
// Step 5: the profile's name.
void FillProfileName(HWND main, const std::string& name);
