# Run at install time (see CMakeLists.txt): writes the desktop entry for the
# prefix the files actually go to, which `cmake --install --prefix` and CPack
# choose only then. Expects MIRTAL_ENTRY_TEMPLATE, MIRTAL_ENTRY_WORK_FILE,
# MIRTAL_BINDIR, MIRTAL_DATADIR and MIRTAL_APPLICATIONS_DIR (relative to the
# prefix, or absolute when configured so).

function(mirtal_full_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

mirtal_full_path("${MIRTAL_BINDIR}" bin_dir)
mirtal_full_path("${MIRTAL_DATADIR}" MIRTAL_ENTRY_PATH)
mirtal_full_path("${MIRTAL_APPLICATIONS_DIR}" applications_dir)

# Exec is split into arguments by the desktop: a path with any character it
# reserves goes in double quotes, with ", `, $ and \ escaped inside them, % as
# %%, and every backslash doubled once more by the key file's own escaping.
set(MIRTAL_ENTRY_EXEC "${bin_dir}/mirtal")
if(NOT MIRTAL_ENTRY_EXEC MATCHES "^[A-Za-z0-9_./+,:@=-]+$")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${MIRTAL_ENTRY_EXEC}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(MIRTAL_ENTRY_EXEC "\"${quoted}\"")
endif()
# The file the desktop hands over when a design file is opened with the program.
string(APPEND MIRTAL_ENTRY_EXEC " %f")
# Path is a plain string value: only the key file's escapes apply.
string(REPLACE "\\" "\\\\" MIRTAL_ENTRY_PATH "${MIRTAL_ENTRY_PATH}")

configure_file("${MIRTAL_ENTRY_TEMPLATE}" "${MIRTAL_ENTRY_WORK_FILE}" @ONLY)
file(INSTALL DESTINATION "${applications_dir}" TYPE FILE FILES "${MIRTAL_ENTRY_WORK_FILE}")
