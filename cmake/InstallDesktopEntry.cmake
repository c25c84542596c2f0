# Run by cmake --install: writes the desktop entry with the program's full path under the prefix of this install.
set(program "${CMAKE_INSTALL_PREFIX}/bin/skerrow")
# A path with characters that the entry's command line reserves is quoted, with its own quotes and escapes escaped,
# and then escaped once more as the entry's text; a percent sign is doubled.
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
    string(REPLACE "\\" "\\\\" program "${program}")
endif()
file(READ "${SKERROW_DESKTOP_ENTRY}" entry)
string(REPLACE "Exec=skerrow" "Exec=${program}" entry "${entry}")
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/skerrow.desktop")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
