// The profile operations: storing a profile document, connecting with a
// stored profile, disconnecting and removing a profile.
#include "WlanClient.h"

#include "WlanSession.h"

#include <msxml2.h>
#include <objbase.h>

#include <cstdio>

namespace {

// Not in the compiler's headers.
const CLSID kDomDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const IID kXmlDomDocument2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// COM on the calling thread for the parser. The parser is an in-process
// server that works in either threading model, so a thread that start-up
// already gave the apartment model (RPC_E_CHANGED_MODE here) can use it as
// it is; only an initialisation made here is undone here.
class ComForParser {
public:
    ComForParser() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComForParser() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComForParser(const ComForParser&) = delete;
    ComForParser& operator=(const ComForParser&) = delete;
    bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

class Bstr {
public:
    explicit Bstr(BSTR s = nullptr) : s_(s) {}
    ~Bstr() { SysFreeString(s_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR* Out() { return &s_; }
    BSTR Get() const { return s_; }

private:
    BSTR s_;
};

// A path in the ANSI code page as a BSTR (the parser takes wide text).
BSTR WidePath(const std::string& path) {
    int size = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (size <= 0) return nullptr;
    BSTR wide = SysAllocStringLen(nullptr, static_cast<UINT>(size - 1));
    if (wide) MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, size);
    return wide;
}

const DWORD kBadProfile = 1206;  // ERROR_BAD_PROFILE

}  // namespace

void SetWlanProfileFromFile(const std::string& documentPath, const std::string& guidText) {
    GUID guid;
    if (!GuidFromText(guidText, &guid)) return;
    ComForParser com;
    if (!com.Usable()) return;
    IXMLDOMDocument2* document = nullptr;
    if (FAILED(CoCreateInstance(kDomDocument60, nullptr, CLSCTX_INPROC_SERVER, kXmlDomDocument2,
                                reinterpret_cast<void**>(&document))) ||
        !document)
        return;
    // The parser loads asynchronously unless told otherwise: its "loaded"
    // would then come before the text is there.
    document->put_async(VARIANT_FALSE);
    Bstr path(WidePath(documentPath));
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = path.Get();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    Bstr xml;
    if (path.Get() && SUCCEEDED(document->load(source, &loaded)) && loaded == VARIANT_TRUE &&
        SUCCEEDED(document->get_xml(xml.Out())) && xml.Get()) {
        WlanSession session;
        if (!session.Error()) {
            DWORD reason = 0;
            DWORD error = session.Api().SetProfile(session.Handle(), &guid, 0, xml.Get(), nullptr, TRUE, nullptr,
                                                   &reason);
            if (error == kBadProfile) {
                std::printf("The profile is bad.\n");
                ReportWlanReason(reason);
            }
        }
    }
    document->Release();
}

void ConnectWlanProfile(const std::string& guidText, const std::wstring& ssid, int bssType,
                        const std::wstring& profileName) {
    GUID guid;
    DOT11_SSID dot11 = {};
    if (!GuidFromText(guidText, &guid) || TextToSsid(ssid.c_str(), &dot11) != ERROR_SUCCESS) return;
    WLAN_CONNECTION_PARAMETERS parameters = {};
    parameters.wlanConnectionMode = wlan_connection_mode_profile;
    parameters.strProfile = profileName.c_str();
    parameters.pDot11Ssid = &dot11;
    parameters.pDesiredBssidList = nullptr;
    parameters.dot11BssType = bssType == kBssAdhoc ? dot11_BSS_type_independent : dot11_BSS_type_infrastructure;
    parameters.dwFlags = 0;
    WlanSession session;
    if (session.Error()) return;
    session.Api().Connect(session.Handle(), &guid, &parameters, nullptr);
}

void DisconnectWlan(const std::string& guidText) {
    GUID guid;
    if (!GuidFromText(guidText, &guid)) return;
    WlanSession session;
    if (session.Error()) return;
    session.Api().Disconnect(session.Handle(), &guid, nullptr);
}

void DeleteWlanProfile(const std::string& guidText, const std::wstring& profileName) {
    GUID guid;
    if (!GuidFromText(guidText, &guid)) return;
    WlanSession session;
    if (session.Error()) return;
    session.Api().DeleteProfile(session.Handle(), &guid, profileName.c_str(), nullptr);
}
