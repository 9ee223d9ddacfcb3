#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names as the file system holds them: bytes, which need not be UTF-8. Qt's own conversion turns every byte
// that is not UTF-8 into U+FFFD, so such a name cannot be found again. Here each such byte becomes a lone
// surrogate, U+DC80 to U+DCFF, as Python's file names do, and goes back to the same byte: a folder or file named
// on the command line, or listed in a folder, is always opened by the name it has.
//
// The functions below take and give names in that form; they work through the system's own calls, never
// through Qt's file classes. On Windows, names are UTF-16 as the system gives them, lone surrogates included, and
// are taken over unchanged; their bytes, where a name must be written out, are UTF-8.
namespace FileNames {

// The program's arguments as the system gave them: argv's bytes on Unix, the UTF-16 command line on Windows, where
// argv holds only what the ANSI code page can spell.
QStringList programArguments(int argc, char** argv);

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& name);

// What a path names, following symbolic links.
enum class Kind { Missing, File, Folder, Other };
Kind kindOf(const QString& path);

// Whether anything stands under that name: also a dangling symbolic link.
bool standsThere(const QString& path);

// The names of a folder's entries, without "." and "..", sorted by their bytes; empty when it cannot be read.
QStringList entriesOf(const QString& folder);

// The working folder, and entering another; enter() returns the system's error number, or 0.
QString currentFolder();
int enter(const QString& folder);

// The absolute form of `path`: the working folder before a relative one; "." and ".." parts are resolved as
// text, so that a symbolic link keeps the name the user gave.
QString absolute(const QString& path);

} // namespace FileNames
