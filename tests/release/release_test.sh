#!/usr/bin/env bash
# The release build end to end, in throw-away build folders:
#   release_test.sh SOURCE_DIR WORK_DIR ARCH(x86_64|i686)
# 1. A default build's `release` target fills DIR/release/ (check_release.py),
#    and configuring says once that the installer is not signed.
# 2. A second build, from a copy of the sources in another folder and at
#    another time, with a throw-away code-signing certificate made here:
#    - a wrong password fails the build and leaves no program behind;
#    - the password stands in no file of the build folder;
#    - `osslsigncode verify` accepts the signed program against the
#      certificate, with SHA-256, the product's name and web address;
#    - one changed byte makes verification fail;
#    - without its signature the program is byte for byte the first build's;
#    - SOURCE_DATE_EPOCH is the signing time and the manifest's release date.
set -euo pipefail

source_dir=${1:?usage: release_test.sh SOURCE_DIR WORK_DIR ARCH}
work=${2:?work folder missing}
arch=${3:?architecture missing}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=${JOBS:-2}
version=1.2.0
product="Quillmar Plugins"
maker_url=https://www.quillmar.example/plugins/
download_url=https://downloads.quillmar.example/plugins/
case $arch in
  x86_64) release_arch=x64 ;;
  i686) release_arch=x86 ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
settings=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_TOOLCHAIN_FILE=$source_dir/cmake/mingw-w64.cmake"
          -DINSTALLER_ARCH="$arch" -DBUILD_TESTING=OFF -DPRODUCT_VERSION=$version -DMAKER_URL=$maker_url
          -DDOWNLOAD_URL=$download_url)

echo "== first build: unsigned, release folder"
first=$work/first
cmake -S "$source_dir" -B "$first" "${settings[@]}" >"$work/first.configure.log" 2>&1 ||
  { cat "$work/first.configure.log"; fail "the first build does not configure"; }
notices=$(grep -c "will not be signed" "$work/first.configure.log" || true)
[[ $notices == 1 ]] || fail "configuring an unsigned build says $notices times that it is not signed"
cmake --build "$first" -j"$jobs" --target release >"$work/first.build.log" 2>&1 ||
  { tail -30 "$work/first.build.log"; fail "the first build's release target fails"; }
python3 "$here/check_release.py" "$first/release" "$product" $version $release_arch $maker_url $download_url ||
  fail "the release folder is not as it should be"
(cd "$first/release" && sha256sum --check --quiet SHA256SUMS) || fail "sha256sum does not accept SHA256SUMS"
grep -q "ReleaseDate" "$first/release/winget/"*.installer.yaml && fail "a release date without SOURCE_DATE_EPOCH"

echo "== a throw-away code-signing certificate"
keys=$work/keys
mkdir -p "$keys"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/key.pem" -out "$keys/cert.pem" -days 2 \
  -subj "/CN=Release test code signing" -addext "keyUsage=critical,digitalSignature" \
  -addext "extendedKeyUsage=codeSigning" >/dev/null 2>&1 || fail "openssl made no certificate"
password="release-test-$(od -An -N8 -tx8 /dev/urandom | tr -d ' ')"
printf '%s' "$password" >"$keys/password.txt"
printf 'not-the-password' >"$keys/wrong.txt"
openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/signing.p12" \
  -passout "file:$keys/password.txt" || fail "openssl made no PKCS#12 file"

echo "== second build: other folders, later, signed"
sleep 1
copy=$work/a/longer/path/to/the/sources
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./out --exclude=./.git -cf - . | tar -C "$copy" -xf -
second=$work/second/build
cmake -S "$copy" -B "$second" "${settings[@]}" "-DSIGN_PKCS12=$keys/signing.p12" \
  "-DSIGN_PASSWORD_FILE=$keys/wrong.txt" >"$work/second.configure.log" 2>&1 ||
  { cat "$work/second.configure.log"; fail "the signed build does not configure"; }
grep -q "will not be signed" "$work/second.configure.log" && fail "a signed build says it is not signed"
program=$second/app/installer.exe
if cmake --build "$second" -j"$jobs" --target installer >"$work/second.wrong.log" 2>&1; then
  fail "signing with a wrong password did not fail the build"
fi
grep -q "the unsigned program was removed" "$work/second.wrong.log" || { tail -20 "$work/second.wrong.log"; fail "no signing failure reported"; }
[[ ! -e $program ]] || fail "a failed signing left the unsigned program behind"

cmake "$second" "-DSIGN_PASSWORD_FILE=$keys/password.txt" >>"$work/second.configure.log" 2>&1 ||
  fail "the signed build does not configure again"
SOURCE_DATE_EPOCH=1735689600 cmake --build "$second" -j"$jobs" --target release >"$work/second.build.log" 2>&1 ||
  { tail -30 "$work/second.build.log"; fail "the signed build fails"; }
if grep -rqF -- "$password" "$second"; then
  fail "the password stands in a file of the build folder"
fi
grep -q "ReleaseDate: 2025-01-01" "$second/release/winget/"*.installer.yaml ||
  fail "SOURCE_DATE_EPOCH is not the release date"
python3 "$here/check_release.py" "$second/release" "$product" $version $release_arch $maker_url $download_url ||
  fail "the signed release folder is not as it should be"
cmp -s "$program" "$second/release/Quillmar-Plugins-$version-$release_arch.exe" ||
  fail "the release holds another program than the signed one"

echo "== verification"
osslsigncode verify -CAfile "$keys/cert.pem" -in "$program" >"$work/verify.log" 2>&1 ||
  { cat "$work/verify.log"; fail "osslsigncode does not accept the signed program"; }
grep -q "Message digest algorithm *: SHA256" "$work/verify.log" || fail "the signature's digest is not SHA-256"
grep -qF "Text description: $product" "$work/verify.log" || fail "the signature does not name the product"
grep -qF "URL description: $maker_url" "$work/verify.log" || fail "the signature lacks the maker's web address"
grep -q "Signing time: Jan  1 00:00:00 2025" "$work/verify.log" || fail "SOURCE_DATE_EPOCH is not the signing time"

tampered=$work/tampered.exe
cp "$program" "$tampered"
# One byte of the code section (it starts at 0x400) changed.
python3 - "$tampered" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    f.seek(0x480)
    byte = f.read(1)
    f.seek(0x480)
    f.write(bytes([byte[0] ^ 0x01]))
PY
if osslsigncode verify -CAfile "$keys/cert.pem" -in "$tampered" >"$work/verify-tampered.log" 2>&1; then
  fail "osslsigncode accepts a program with one changed byte"
fi

echo "== unsigned, the two builds are byte-identical"
osslsigncode remove-signature -in "$program" -out "$work/unsigned.exe" >/dev/null 2>&1 || fail "signature not removed"
cmp "$first/app/installer.exe" "$work/unsigned.exe" ||
  fail "the builds differ: $(cmp -l "$first/app/installer.exe" "$work/unsigned.exe" | wc -l) bytes"
echo "release test passed"
