/*
 * Tests the text side of the wireless code: naming platform enumeration values, turning SSID bytes
 * into wide text and back, filling the shipped profile template into a profile XML document, and
 * writing that document to disk. The name and document tests are table-driven, one row per case,
 * and each failure message says which row failed. The document tests read the template once
 * through ShippedTemplate and compare either a whole document or a run of its lines. The file
 * tests get a fresh temporary folder in SetUp, which TearDown removes.
 */
#include "SsidText.h"
#include "WlanNames.h"
#include "WlanProfileDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// ---- name tables

struct NameCase {
    // One of the name lookup functions; all of them take a signed 32-bit value, so each row's
    // value is narrowed before the call.
    const char* (*table)(int32_t);
    // Wider than the tables' parameter so that values at 0x80000000 and above can be written as
    // plain positive literals.
    int64_t value;
    const char* name;
};

// Unlisted values fall back by range. Values with the top bit set (0x80000000 to 0xFFFFFFFF) give
// "Vendor-specific algorithm" in the authentication and cipher tables. Other unlisted values,
// including gaps such as cipher 3, 6 and 0x102, give "Unknown ...".
TEST(WlanNames, TablesNameEveryValueAndFallBackByRange) {
    const NameCase cases[] = {
        {BssTypeName, 1, "Infrastructure"},
        {BssTypeName, 2, "Ad hoc"},
        {BssTypeName, 3, "Any"},
        {BssTypeName, 0, "Unknown BSS type"},
        {BssTypeName, 4, "Unknown BSS type"},
        {AuthAlgorithmName, 1, "Open"},
        {AuthAlgorithmName, 2, "Shared"},
        {AuthAlgorithmName, 3, "WPA-Enterprise"},
        {AuthAlgorithmName, 4, "WPA-Personal"},
        {AuthAlgorithmName, 5, "WPA-NONE"},
        {AuthAlgorithmName, 6, "WPA2-Enterprise"},
        {AuthAlgorithmName, 7, "WPA2-Personal"},
        {AuthAlgorithmName, 0, "Unknown algorithm"},
        {AuthAlgorithmName, 8, "Unknown algorithm"},
        {AuthAlgorithmName, 0x7FFFFFFF, "Unknown algorithm"},
        {AuthAlgorithmName, 0x80000000LL, "Vendor-specific algorithm"},
        {AuthAlgorithmName, 0x80000001LL, "Vendor-specific algorithm"},
        {AuthAlgorithmName, 0xFFFFFFFFLL, "Vendor-specific algorithm"},
        {CipherAlgorithmName, 0, "None"},
        {CipherAlgorithmName, 1, "WEP40"},
        {CipherAlgorithmName, 2, "TKIP"},
        {CipherAlgorithmName, 3, "Unknown algorithm"},
        {CipherAlgorithmName, 4, "AES"},
        {CipherAlgorithmName, 5, "WEP104"},
        {CipherAlgorithmName, 6, "Unknown algorithm"},
        {CipherAlgorithmName, 0x100, "USE-GROUP"},
        {CipherAlgorithmName, 0x101, "WEP"},
        {CipherAlgorithmName, 0x102, "Unknown algorithm"},
        {CipherAlgorithmName, 0x80000000LL, "Vendor-specific algorithm"},
        {CipherAlgorithmName, 0xFFFFFFFFLL, "Vendor-specific algorithm"},
    };
    for (const NameCase& c : cases) {
        // Platform values arrive as unsigned 32-bit enumerations.
        int32_t value = static_cast<int32_t>(static_cast<uint32_t>(c.value));
        // The raw value is printed in hex, the form the table rows use.
        EXPECT_STREQ(c.table(value), c.name) << "value 0x" << std::hex << c.value;
    }
}

// ---- SSID text

Dot11Ssid SsidOf(uint32_t length, const std::string& bytes) {
    // Only the bytes supplied are copied in. Every row keeps its length within those bytes or lets
    // SsidToText clamp it to the 32 of the full string.
    Dot11Ssid ssid;
    // The length is set apart from the byte count so that lengths past the array, such as 33 or
    // 0xFFFFFFFF, can be fed in.
    ssid.uSSIDLength = length;
    // The copy stops at kMaxSsidBytes, so a longer string never writes past ucSSID.
    for (size_t i = 0; i < bytes.size() && i < kMaxSsidBytes; ++i) ssid.ucSSID[i] = static_cast<unsigned char>(bytes[i]);
    return ssid;
}

// SsidToText clamps the length to 32 and maps each byte to the wide character of the same value,
// with no code-page conversion. For example, bytes 0xE9 0x80 become U+00E9 U+0080. Length 0 gives
// empty text whatever the bytes are.
TEST(SsidText, LengthIsCutAtThirtyTwoAndEveryByteBecomesOneCharacter) {
    // Exactly 32 bytes, so lengths 32, 33 and 0xFFFFFFFF all read the whole array after clamping.
    const std::string full(32, 'x');
    struct Case {
        uint32_t length;
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {0, "abc", L""},
        {3, "abcdef", L"abc"},
        {32, full, std::wstring(32, L'x')},
        {33, full, std::wstring(32, L'x')},
        {0xFFFFFFFFu, full, std::wstring(32, L'x')},
        {2, "\xE9\x80", std::wstring(L"\u00E9\u0080")},
    };
    for (const Case& c : cases) EXPECT_EQ(SsidToText(SsidOf(c.length, c.bytes)), c.text) << "length " << c.length;
}

// SsidFromBytes returns 0 on success, and 87 both for more than 32 bytes and for a null
// destination.
TEST(SsidText, BytesBecomeAnSsidOfAtMostThirtyTwo) {
    Dot11Ssid ssid;
    // ASSERT, so the checks after it never read an SSID that was not filled.
    ASSERT_EQ(SsidFromBytes(std::string(32, 'y'), &ssid), 0u);
    EXPECT_EQ(ssid.uSSIDLength, 32u);
    EXPECT_EQ(SsidToText(ssid), std::wstring(32, L'y'));

    // The SSID is preset to "old" to show that a refused call leaves the destination exactly as it
    // was, not partly overwritten.
    Dot11Ssid kept = SsidOf(3, "old");
    EXPECT_EQ(SsidFromBytes(std::string(33, 'z'), &kept), 87u);
    EXPECT_EQ(SsidToText(kept), L"old");
    EXPECT_EQ(SsidFromBytes("abc", nullptr), 87u);
}

// ---- profile document

std::string ShippedTemplate() {
    // ZEL_PROFILE_TEMPLATE is the path of the shipped template. If the file cannot be opened the
    // result is empty text, and every document check then fails visibly.
    std::ifstream in(ZEL_PROFILE_TEMPLATE);
    std::stringstream text;
    // The whole file is copied byte for byte, line ends included, so exact comparisons with
    // kOpenDocument hold.
    text << in.rdbuf();
    return text.str();
}

// The complete document for SSID abc, open authentication and no encryption. The SSID appears
// twice as a name and once as the hex of its bytes. The text stops right after </WLANProfile>,
// with no shared key, no key index and no final newline.
const char kOpenDocument[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">\n"
    "<name>abc</name>\n"
    "<SSIDConfig>\n"
    "<SSID>\n"
    "<hex>616263</hex>\n"
    "<name>abc</name>\n"
    "</SSID>\n"
    "</SSIDConfig>\n"
    "<connectionType>ESS</connectionType>\n"
    "<connectionMode>auto</connectionMode>\n"
    "<MSM>\n"
    "<security>\n"
    "<authEncryption>\n"
    "<authentication>open</authentication>\n"
    "<encryption>none</encryption>\n"
    "<useOneX>false</useOneX>\n"
    "</authEncryption>\n"
    "</security>\n"
    "</MSM>\n"
    "</WLANProfile>";

TEST(WlanProfileDocument, WithoutEncryptionTheDocumentClosesWhereTheSharedKeyBegan) {
    // The key "ignored" must not show up anywhere, which the exact comparison proves.
    EXPECT_EQ(WlanProfileDocumentText(ShippedTemplate(), {"abc", "open", "none", "ignored"}), kOpenDocument);
}

// One row: the values to fill in, a run of consecutive lines that must appear somewhere in the
// result, and an optional text that must not.
struct DocumentCase {
    const char* what;
    WlanProfileValues values;
    std::string expected;  // a run of the document's lines
    std::string absent;    // must not be in the document (empty: no check)
};

// Key rules traced by the rows. WEP gives a networkKey and keyIndex 0. TKIP and AES give a
// passPhrase, unless the key is exactly 64 hex digits: 64 'a' gives networkKey, while 63 'a', or
// 63 'a' plus 'g', gives passPhrase. For TKIP the key index leaves an empty line. SSID and key are
// XML-escaped, but the hex spells the raw bytes, in lowercase for bytes above 0x7F.
TEST(WlanProfileDocument, ShippedTemplateFilledForEachSecurity) {
    // 64 lowercase 'a' are all hex digits, the exact boundary for a raw key.
    const std::string wpaRaw(64, 'a');
    const DocumentCase cases[] = {
        {"WEP: network key and key index 0",
         {"abc", "shared", "WEP", "12345"},
         "<authentication>shared</authentication>\n<encryption>WEP</encryption>\n<useOneX>false</useOneX>\n"
         "</authEncryption>\n<sharedKey>\n<keyType>networkKey</keyType>\n<protected>false</protected>\n"
         "<keyMaterial>12345</keyMaterial>\n</sharedKey>\n<keyIndex>0</keyIndex>\n</security>\n</MSM>\n"
         "</WLANProfile>\n",
         ""},
        {"TKIP: pass phrase, the key index leaves an empty line",
         {"abc", "WPAPSK", "TKIP", "secret99"},
         "<keyType>passPhrase</keyType>\n<protected>false</protected>\n<keyMaterial>secret99</keyMaterial>\n"
         "</sharedKey>\n\n</security>\n",
         "keyIndex"},
        {"AES: pass phrase",
         {"abc", "WPA2PSK", "AES", "secret99"},
         "<authentication>WPA2PSK</authentication>\n<encryption>AES</encryption>\n",
         "networkKey"},
        {"SSID abc in both names and as hex",
         {"abc", "WPA2PSK", "AES", "secret99"},
         "<name>abc</name>\n<SSIDConfig>\n<SSID>\n<hex>616263</hex>\n<name>abc</name>\n",
         ""},
        {"SSID bytes above 0x7F as hex",
         {"\xE9\x01", "open", "none", ""},
         "<hex>e901</hex>",
         ""},
        {"a 64-digit hex WPA key is a raw network key",
         {"abc", "WPA2PSK", "AES", wpaRaw},
         "<keyType>networkKey</keyType>\n<protected>false</protected>\n<keyMaterial>" + wpaRaw + "</keyMaterial>\n",
         "passPhrase"},
        {"63 hex digits are a pass phrase",
         {"abc", "WPAPSK", "TKIP", std::string(63, 'a')},
         "<keyType>passPhrase</keyType>",
         ""},
        {"64 characters that are not all hex digits are a pass phrase",
         {"abc", "WPAPSK", "TKIP", std::string(63, 'a') + "g"},
         "<keyType>passPhrase</keyType>",
         ""},
        {"XML's special characters in SSID and key are escaped, the hex is of the raw bytes",
         {"Tom&Jerry", "WPAPSK", "TKIP", "a<b>c\"d'e&"},
         "<name>Tom&amp;Jerry</name>\n<SSIDConfig>\n<SSID>\n<hex>546f6d264a65727279</hex>\n"
         "<name>Tom&amp;Jerry</name>\n",
         "Tom&Jerry"},
        {"the escaped key",
         {"Tom&Jerry", "WPAPSK", "TKIP", "a<b>c\"d'e&"},
         "<keyMaterial>a&lt;b&gt;c&quot;d&apos;e&amp;</keyMaterial>",
         ""},
    };
    const std::string shipped = ShippedTemplate();
    for (const DocumentCase& c : cases) {
        std::string document = WlanProfileDocumentText(shipped, c.values);
        // The whole document is printed on failure, so the surrounding lines can be seen.
        EXPECT_NE(document.find(c.expected), std::string::npos) << c.what << "\n" << document;
        // This guard is needed because find("") matches at position 0, so an empty text would make
        // every check fail.
        if (!c.absent.empty()) {
            EXPECT_EQ(document.find(c.absent), std::string::npos) << c.what << "\n" << document;
        }
    }
}

// The rows show the template rebuilt word by word. A word starting with a known tag is replaced by
// its filled element. A tag that does not start its word, as in "x<name>", is kept as is. Each
// output word is followed by a newline if the original word ended in '>', else by one space.
// Whitespace-only input gives empty text.
TEST(WlanProfileDocument, TokensAreMatchedByTheirStartTagOnly) {
    // WEP, so the shared key, key type and key index are all kept and filled.
    const WlanProfileValues wep = {"abc", "open", "WEP", "k"};
    const struct {
        const char* templateText;
        const char* document;
    } cases[] = {
        {"<name>placeholder text</name>", "<name>abc</name> text</name>\n"},
        {"<name>whole</name>", "<name>abc</name>\n"},
        {"x<name>y</name>", "x<name>y</name>\n"},
        {"a<hex>b", "a<hex>b "},
        {"<hex>", "<hex>616263</hex>\n"},
        {"<keyIndex>9</keyIndex>", "<keyIndex>0</keyIndex>\n"},
        {"<keyType>x", "<keyType>networkKey</keyType> "},
        {"  \n\t", ""},
        {"<sharedKey>", "<sharedKey>\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(WlanProfileDocumentText(c.templateText, wep), c.document) << c.templateText;
}

// ---- the files

class DocumentFiles : public testing::Test {
protected:
    // mkdtemp fills in the XXXXXX of the array itself, so the array then holds the created
    // folder's name. The ASSERT stops the test if no folder could be made.
    void SetUp() override {
        char pattern[] = "/tmp/zel-wlan-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    // Removes the folder and everything the test wrote in it.
    void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
    std::string Path(const char* name) const { return folder_ + "/" + name; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // code under test reads it.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::string folder_;
};

// The old file of 5000 bytes is longer than the document, so any part left over would show. The
// exact comparison proves the file is truncated and written anew.
TEST_F(DocumentFiles, WritesTheDocumentAnewFromTheTemplate) {
    Write(Path("SetProfile.xml"), std::string(5000, 'o'));
    ASSERT_TRUE(WriteWlanProfileDocument(ZEL_PROFILE_TEMPLATE, Path("SetProfile.xml"), "abc", "open", "none", ""));
    EXPECT_EQ(Read(Path("SetProfile.xml")), kOpenDocument);
}

// The template path names a file never created in the fresh folder. The call fails, and the
// earlier document must be unchanged.
TEST_F(DocumentFiles, MissingTemplateLeavesTheDocumentAlone) {
    Write(Path("SetProfile.xml"), "earlier");
    EXPECT_FALSE(WriteWlanProfileDocument(Path("Profile.xml"), Path("SetProfile.xml"), "abc", "open", "none", ""));
    EXPECT_EQ(Read(Path("SetProfile.xml")), "earlier");
}

// The parent folder does not exist, so the output file cannot be created, and the call must report
// false.
TEST_F(DocumentFiles, DocumentThatCannotBeCreatedIsReported) {
    EXPECT_FALSE(WriteWlanProfileDocument(ZEL_PROFILE_TEMPLATE, Path("no-such-folder/SetProfile.xml"), "abc", "open",
                                          "none", ""));
}

}  // namespace
