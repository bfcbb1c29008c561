#pragma once

#include "responsefile/fileops.h"

#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kelvra {

class ChunkWriter;

// Replaces a file so that, whatever happens, the file holds either its old
// content or the whole new one: the new content goes to an unnamed file in
// the target's folder (O_TMPFILE), which is synced, given a name and at once
// renamed over the target. A crash before that leaves nothing behind. Only
// where the file system has no unnamed files does the content get a hidden
// name from the start. Text is gathered in a buffer and written in large
// pieces; from the second piece on, a thread writes each piece while the
// next is gathered (ChunkWriter). After the first failure every further step does nothing, the
// temporary file is removed and error() holds the reason.
class SafeFile
{
public:
    // How a target that is a symbolic link is treated: the response file is
    // saved through a link to the file it leads to; the companion files a
    // session keeps beside it are never reached through a link planted in
    // their place (the link is refused and left alone).
    enum class Links { Follow, Refuse };

    explicit SafeFile(std::string target, FileOps ops = {}, Links links = Links::Follow);
    ~SafeFile();
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // Creates the temporary file. Fails for a target that CheckSaveTarget
    // refuses (a folder, a missing folder, a read-only or special file).
    bool Open();
    void Append(std::string_view text);
    // Writes out the rest, syncs, and puts the new file in place.
    bool Commit();

    bool ok() const { return error_.empty(); }
    const std::string &error() const { return error_; }

private:
    bool Flush();
    bool WriteAll(const char *data, std::size_t size);
    bool OpenNamed();
    bool LinkContent();
    bool SyncFolder();
    bool Fail(int errorNumber);
    bool Fail(const std::string &reason);
    void Discard();

    std::string target_;
    FileOps ops_;
    Links links_;
    std::string folder_;
    std::string tempPath_;
    int fd_ = -1;
    std::string buffer_;
    std::unique_ptr<ChunkWriter> writer_; // once the content outgrows one piece
    std::string error_;
};

} // namespace kelvra
