// The WLAN profile document that is handed to the platform: the template
// "Profile.xml" shipped beside ZEL.exe with the network's values filled in.
//
// The template is read as white-space separated tokens; a token that begins
// with one of the start tags below is replaced whole, every other token is
// copied. After each token comes a line break when the template's token ends
// with ">", else one blank.
//   <name>            <name>SSID</name>   (the profile's and the SSID's name)
//   <hex>             <hex>SSID bytes as lower-case hex digits</hex>
//   <authentication>  the authentication value ("open", "shared", "WPAPSK", "WPA2PSK")
//   <encryption>      the encryption value ("none", "WEP", "TKIP", "AES")
//   <sharedKey>       with encryption "none": closes security, MSM and the
//                     profile on three lines and ends the document there
//   <keyType>         "networkKey" for WEP and for a 64-digit hex WPA key,
//                     else "passPhrase"
//   <keyMaterial>     the key
//   <keyIndex>        "0" for WEP, else left out (its line break stays)
// SSID and key are written with XML's special characters escaped.
#pragma once

#include <string>

struct WlanProfileValues {
    std::string ssid;            // ANSI code page
    std::string authentication;
    std::string encryption;
    std::string key;
};

// The document for `templateText` (the plain rewriting, no files).
std::string WlanProfileDocumentText(const std::string& templateText, const WlanProfileValues& values);

// Reads the template, writes the document (as text, created or emptied).
// False when the template can't be read or the document can't be written
// whole; a document that could not be written whole is removed, and a
// missing template leaves the document untouched.
bool WriteWlanProfileDocument(const std::string& templatePath, const std::string& documentPath,
                              const std::string& ssid, const std::string& authentication,
                              const std::string& encryption, const std::string& key);
