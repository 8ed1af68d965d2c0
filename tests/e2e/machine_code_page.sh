# The system code page of a machine fixture, sourced by the scripts that put
# a fixture in place. A fixture's machine is a Windows-1252 one unless its
# file code-page names another: 932 (Japanese), 936 (simplified Chinese), 949
# (Korean) or 950 (traditional Chinese). Its dirs.txt, files.txt and
# expected.txt are UTF-8 text, as the installer (UTF-8 as its code page) reads
# and prints its paths; a program in the system's code page prints the same
# list in that code page.

fixture_code_page() {
  if [[ -f $1/code-page ]]; then
    tr -d '[:space:]' <"$1/code-page"
  else
    echo 1252
  fi
}

# The iconv name of the fixture's code page.
fixture_encoding() {
  case $(fixture_code_page "$1") in
    1252) echo WINDOWS-1252 ;;
    932) echo CP932 ;;
    936) echo CP936 ;;
    949) echo CP949 ;;
    950) echo CP950 ;;
    *) echo "unknown code page in $1/code-page" >&2; return 1 ;;
  esac
}

# The locale that gives Wine the fixture's code page as its ANSI code page,
# with UTF-8 host file names (scripts/setup.sh generates these locales).
fixture_locale() {
  case $(fixture_code_page "$1") in
    1252) echo C.UTF-8 ;;
    932) echo ja_JP.UTF-8 ;;
    936) echo zh_CN.UTF-8 ;;
    949) echo ko_KR.UTF-8 ;;
    950) echo zh_TW.UTF-8 ;;
    *) echo "unknown code page in $1/code-page" >&2; return 1 ;;
  esac
}
