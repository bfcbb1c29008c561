#pragma once

// The recovery journal of an open session: beside the recovery copy (a full
// snapshot of the session, written when the session starts and whenever the
// journal has grown large), ".NAME.kelvra-journal" receives one short line
// per change: the state of the cell the operator was working on, as the
// window showed it (its six answers, its subject's details and its car's
// name). The lines are states, not differences, so replaying them in order
// over the snapshot gives the session as it was at the last one, also over
// a newer snapshot that already holds some of them. Each line carries a
// sequence number and a checksum; replay stops at the first line that does
// not check, so a line torn by a crash loses that line only.

#include "responsefile/responsereader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvra {

struct CellRecord
{
    int subject = 0;
    int car = 0;
    std::array<std::int16_t, 6> answers{};
    std::string name, surname, job, age; // the subject's details, UTF-8
    std::string carName;
};

// ".NAME.kelvra-journal" in the response file's folder.
std::string JournalPath(const std::string &responseFile);

// A new random name for a session's recovery files: its snapshots end with
// it (kSessionLinePrefix) and its journals begin with it, so that a journal
// is never replayed over another session's snapshot.
std::string NewSessionId();

// The first line of a journal over a snapshot of these counts, written by
// the session sessionId (empty: a snapshot that names no session, as older
// versions of the program wrote them).
std::string JournalHeader(int subjects, int cars, const std::string &sessionId = {});

// One line, with its line end.
std::string EncodeRecord(std::uint64_t sequence, const CellRecord &record);

struct Replay
{
    long long applied = 0; // lines replayed
    bool complete = true;  // false when a line did not check (torn or damaged)
    bool foreign = false;  // the journal follows another snapshot: nothing replayed
};

// Why the journal written through fd is no longer at path (its folder, or
// the journal itself, removed or replaced), so that a recovery would not
// find it; empty while it is there.
std::string JournalGone(int fd, const std::string &path);

// The journal is read this many bytes at a time (more for a longer line).
inline constexpr std::size_t kJournalBlockSize = 256 * 1024;
// No line the program writes comes near this (five texts of at most 32767
// characters, two hexadecimal digits a byte); a longer one ends the replay
// as a damaged line does, so that a damaged or hostile file takes little
// memory and time however long it is.
inline constexpr std::size_t kMaxJournalLineLength = 1 << 20;

// Replays the journal at path over contents, which a snapshot of the same
// counts and session gave. A journal that is missing replays nothing; one that is a
// link or not a regular file is left alone and replays nothing. Memory stays
// within a few times kMaxJournalLineLength whatever the file holds.
Replay ReplayJournal(const std::string &path, ResponseFileContents &contents);

} // namespace kelvra
