/*
 * Reads and writes the karaoke night's options in the Party section of the settings INI file;
 * getters fall back to a default or a bound for a missing or unusable value, while setters store
 * what they are given unchecked.
 */
#include "config/party_settings.h"

#include <algorithm>

namespace lyrova {

namespace keys = party_keys;

// Only a stored 1 counts as on; any other number reads as off.
bool TPartySettings::RemoteOn() const { return ini_.ReadInteger(keys::kParty, keys::kRemote, 0) == 1; }
void TPartySettings::SetRemoteOn(bool on) { ini_.WriteInteger(keys::kParty, keys::kRemote, on ? 1 : 0); }

std::string TPartySettings::RemoteAddress() const { return ini_.ReadString(keys::kParty, keys::kRemoteAddress, ""); }
void TPartySettings::SetRemoteAddress(const std::string& address) {
  ini_.WriteString(keys::kParty, keys::kRemoteAddress, address);
}

int TPartySettings::RemotePort() const {
  const int port = ini_.ReadInteger(keys::kParty, keys::kRemotePort, kDefaultPort);
  // A stored 80 or 70000 reads as 8765.
  return port >= 1024 && port <= 65535 ? port : kDefaultPort;
}
void TPartySettings::SetRemotePort(int port) { ini_.WriteInteger(keys::kParty, keys::kRemotePort, port); }

bool TPartySettings::NewcomerNextRound() const {
  return ini_.ReadInteger(keys::kParty, keys::kNewcomerNextRound, 0) == 1;
}
void TPartySettings::SetNewcomerNextRound(bool next) {
  ini_.WriteInteger(keys::kParty, keys::kNewcomerNextRound, next ? 1 : 0);
}

int TPartySettings::UpNextSeconds() const {
  // Clamped rather than defaulted: 500 reads as 120 and -5 as 0.
  return std::clamp(ini_.ReadInteger(keys::kParty, keys::kUpNextSeconds, kDefaultUpNextSeconds), 0,
                    kMostUpNextSeconds);
}
void TPartySettings::SetUpNextSeconds(int seconds) {
  ini_.WriteInteger(keys::kParty, keys::kUpNextSeconds, seconds);
}

bool TPartySettings::QueuePanel() const { return ini_.ReadInteger(keys::kParty, keys::kQueuePanel, 0) == 1; }
void TPartySettings::SetQueuePanel(bool shown) { ini_.WriteInteger(keys::kParty, keys::kQueuePanel, shown ? 1 : 0); }

}  // namespace lyrova
