#pragma once
// Games hosted on the local network, as the system's DNS-SD service (Avahi) tells of them. The
// browsing program (avahi-browse --parsable --resolve) writes one line per event; this reads
// those lines as they come and keeps the list of games that are there now. Plain C++: the lines
// come from a process, a test's fixture or anything else.
//
// A resolved game reads, fields split by ';' (names and texts escaped as the browser escapes
// them: \DDD for a byte in decimal, \C for the character C):
//   =;IFACE;IPv4|IPv6;INSTANCE;_mesk._tcp;DOMAIN;HOST;ADDRESS;PORT;"key=value" "key=value"
// and one that went away:
//   -;IFACE;IPv4|IPv6;INSTANCE;_mesk._tcp;DOMAIN

#include <string>
#include <string_view>
#include <vector>

namespace mesk {

// The service type hosted games are published as.
constexpr const char* LocalGameType = "_mesk._tcp";
// The TXT record's key for the host's player's name.
constexpr const char* LocalGameNameKey = "name";

struct LocalGame {
    std::string Instance; // the service's own name, unique on the network
    std::string Player;   // the host's player's name from the TXT record; Instance without one
    std::string HostName; // the host computer's name (NAME.local)
    std::string Address;  // what the join window's address box takes: ADDRESS:PORT or [V6]:PORT
    bool operator==(const LocalGame&) const = default;
};

class LocalGameList {
  public:
    // One line of the browser's output (its end of line may be there or not). Lines of no
    // interest and lines that are not the browser's are passed over.
    void Read(std::string_view line);
    // The games there now, in the order they came; one per address.
    const std::vector<LocalGame>& Games() const { return games_; }

  private:
    struct Entry {
        std::string Key; // interface, protocol and instance: what a removal names
        LocalGame Game;
    };
    void Rebuild();
    std::vector<Entry> entries_;
    std::vector<LocalGame> games_;
};

// The browser's escapes undone: \DDD (decimal) is that byte, \C is C.
std::string UnescapeDnsSd(std::string_view text);
// The strings of a TXT record as the browser writes it: "a=b" "c=d", each quoted, inside \" and
// \\ and \DDD escapes. Empty for anything else.
std::vector<std::string> ReadTxtStrings(std::string_view text);

} // namespace mesk
