#pragma once

namespace ori9 {

// Keeps what the process writes and holds its own: every file and folder it creates is
// the owner's alone (umask 077), and it leaves no core dump (which would hold the
// register's key and clients) and cannot be attached to by other users' debuggers.
// Called first thing by both programs.
void KeepProcessPrivate();

} // namespace ori9
