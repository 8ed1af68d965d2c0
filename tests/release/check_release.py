#!/usr/bin/env python3
"""Checks a release folder made by the `release` target:

  check_release.py RELEASE_DIR NAME VERSION ARCH MAKER_URL DOWNLOAD_URL

- it holds exactly NAME-VERSION-ARCH.exe, SHA256SUMS and winget/;
- SHA256SUMS names the program with its SHA-256;
- the program's version resource carries VERSION (numbers and texts);
- the three package manager manifests have the fields, types, patterns and
  enumerated values that schema 1.6.0 of Windows' package manager requires
  (version, installer and defaultLocale manifests), and say what this
  installer is: an exe that elevates itself, its silent switches and exit
  statuses, the architecture, the SHA-256, the publisher and web address.
"""
import hashlib
import os
import re
import struct
import sys

problems = []


def check(condition, message):
    if not condition:
        problems.append(message)
    return condition


def read_manifest(path):
    """The YAML subset the release writes: `Key: value` lines, lists of
    scalars or of mappings (`- Key: value` then indented `Key: value`), one
    level of nested mapping; comments and double-quoted scalars."""
    root, stack = {}, []
    current_list = current_key = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        indent = len(line) - len(line.lstrip(" "))
        text = line.strip()
        if text.startswith("- "):
            item = text[2:]
            if ": " in item:
                key, value = item.split(": ", 1)
                entry = {key: scalar(value)}
                root[current_key].append(entry)
                stack = [entry]
            else:
                root[current_key].append(scalar(item))
            continue
        key, _, value = text.partition(":")
        value = value.strip()
        if indent == 0:
            stack = []
            if value:
                root[key] = scalar(value)
            else:
                root[key] = [] if key in ("InstallModes", "ExpectedReturnCodes", "Installers") else {}
                current_key = key
        elif stack:
            stack[-1][key] = scalar(value)
        else:
            root[current_key][key] = scalar(value)
    return root


def scalar(text):
    if text.startswith('"') and text.endswith('"'):
        return text[1:-1]
    if re.fullmatch(r"-?[0-9]+", text):
        return int(text)
    return text


# Rules of schema 1.6.0, as its definitions state them.
IDENTIFIER = r'[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}'
VERSION = r'[^\\/:*?"<>|\x01-\x1f]+'
LOCALE = r"([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*"
URL = r"([Hh][Tt][Tt][Pp][Ss]?)://.+"
SHA256 = r"[A-Fa-f0-9]{64}"
MANIFEST_VERSION = r"(0|[1-9][0-9]{0,4})(\.(0|[1-9][0-9]{0,4})){2}"
RETURN_RESPONSES = {"packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse",
                    "missingDependency", "diskFull", "insufficientMemory", "invalidParameter", "noNetwork",
                    "contactSupport", "rebootRequiredToFinish", "rebootRequiredForInstall", "rebootInitiated",
                    "cancelledByUser", "alreadyInstalled", "downgrade", "blockedByPolicy", "systemNotSupported",
                    "custom"}


def matches(pattern, value, name):
    return check(isinstance(value, str) and re.fullmatch(pattern, value) is not None,
                 f"{name} {value!r} does not match the schema's pattern")


def length(value, low, high, name):
    return check(isinstance(value, str) and low <= len(value) <= high, f"{name} {value!r}: {low} to {high} characters")


def check_common(manifest, kind, identifier, version):
    for key in ("PackageIdentifier", "PackageVersion", "ManifestType", "ManifestVersion"):
        check(key in manifest, f"{kind} manifest: {key} is required")
    matches(IDENTIFIER, manifest.get("PackageIdentifier"), "PackageIdentifier")
    check(len(str(manifest.get("PackageIdentifier"))) <= 128, "PackageIdentifier: at most 128 characters")
    matches(VERSION, manifest.get("PackageVersion"), "PackageVersion")
    check(manifest.get("PackageIdentifier") == identifier, f"{kind}: PackageIdentifier is not {identifier}")
    check(manifest.get("PackageVersion") == version, f"{kind}: PackageVersion is not {version}")
    check(manifest.get("ManifestType") == kind, f"{kind}: ManifestType is {manifest.get('ManifestType')!r}")
    matches(MANIFEST_VERSION, manifest.get("ManifestVersion"), "ManifestVersion")
    check(manifest.get("ManifestVersion") == "1.6.0", "ManifestVersion is not 1.6.0, the schema checked here")


def check_installer_manifest(manifest, arch, sha256, download_url):
    allowed = {"PackageIdentifier", "PackageVersion", "InstallerLocale", "InstallerType", "Scope",
               "ElevationRequirement", "InstallModes", "InstallerSwitches", "ExpectedReturnCodes", "UpgradeBehavior",
               "ReleaseDate", "Installers", "ManifestType", "ManifestVersion"}
    check(set(manifest) <= allowed, f"installer manifest: unexpected fields {set(manifest) - allowed}")
    matches(LOCALE, manifest.get("InstallerLocale"), "InstallerLocale")
    check(manifest.get("InstallerType") == "exe", "InstallerType is not exe")
    check(manifest.get("Scope") == "machine", "Scope is not machine (the installer writes for every user)")
    check(manifest.get("ElevationRequirement") == "elevatesSelf",
          "ElevationRequirement is not elevatesSelf (the installer asks for administrator rights itself)")
    modes = manifest.get("InstallModes", [])
    check(set(modes) <= {"interactive", "silent", "silentWithProgress"} and len(set(modes)) == len(modes),
          f"InstallModes {modes}")
    check("silent" in modes, "InstallModes lacks silent")
    switches = manifest.get("InstallerSwitches", {})
    check(set(switches) <= {"Silent", "SilentWithProgress", "Interactive", "InstallLocation", "Log", "Upgrade",
                            "Custom"}, f"InstallerSwitches: unexpected {set(switches)}")
    for key, value in switches.items():
        length(value, 1, 512, f"InstallerSwitches.{key}")
    check(switches.get("Silent") == "/S", "the silent switch is not /S")
    check(switches.get("SilentWithProgress") == "/S", "the silent-with-progress switch is not /S")
    check(switches.get("InstallLocation") == '/DIR="<INSTALLPATH>"', "InstallLocation is not /DIR=\"<INSTALLPATH>\"")
    check(switches.get("Log") == '/LOG="<LOGPATH>"', "Log is not /LOG=\"<LOGPATH>\"")
    codes = {entry.get("InstallerReturnCode"): entry.get("ReturnResponse") for entry in manifest.get("ExpectedReturnCodes", [])}
    for code, response in codes.items():
        check(isinstance(code, int) and code != 0 and -2147483648 <= code <= 4294967295, f"return code {code!r}")
        check(response in RETURN_RESPONSES, f"ReturnResponse {response!r} is not one the schema lists")
    check(codes == {1: "contactSupport", 2: "invalidParameter", 3: "missingDependency", 4: "installInProgress",
                    5: "systemNotSupported"},
          f"ExpectedReturnCodes {codes}")
    check(manifest.get("UpgradeBehavior") in ("install", "uninstallPrevious"), "UpgradeBehavior")
    if "ReleaseDate" in manifest:
        matches(r"[0-9]{4}-[0-9]{2}-[0-9]{2}", manifest["ReleaseDate"], "ReleaseDate")
    installers = manifest.get("Installers", [])
    check(len(installers) == 1, f"{len(installers)} installers, expected one")
    for installer in installers:
        for key in ("Architecture", "InstallerUrl", "InstallerSha256"):
            check(key in installer, f"Installers: {key} is required")
        check(installer.get("Architecture") == arch, f"Architecture {installer.get('Architecture')!r}, expected {arch}")
        check(installer.get("Architecture") in ("x86", "x64", "arm", "arm64", "neutral"), "Architecture enum")
        matches(URL, installer.get("InstallerUrl"), "InstallerUrl")
        check(len(str(installer.get("InstallerUrl"))) <= 2048, "InstallerUrl: at most 2048 characters")
        check(installer.get("InstallerUrl") == download_url, f"InstallerUrl {installer.get('InstallerUrl')!r}")
        matches(SHA256, installer.get("InstallerSha256"), "InstallerSha256")
        check(str(installer.get("InstallerSha256")).lower() == sha256, "InstallerSha256 is not the program's")


def check_locale_manifest(manifest, publisher, url):
    for key in ("PackageLocale", "Publisher", "PackageName", "License", "ShortDescription"):
        check(key in manifest, f"defaultLocale manifest: {key} is required")
    matches(LOCALE, manifest.get("PackageLocale"), "PackageLocale")
    length(manifest.get("Publisher"), 2, 256, "Publisher")
    length(manifest.get("PackageName"), 2, 256, "PackageName")
    length(manifest.get("License"), 3, 512, "License")
    length(manifest.get("ShortDescription"), 3, 256, "ShortDescription")
    for key in ("PublisherUrl", "PackageUrl"):
        matches(URL, manifest.get(key), key)
        check(manifest.get(key) == url, f"{key} is not the maker's web address")
    check(manifest.get("Publisher") == publisher, f"Publisher {manifest.get('Publisher')!r}")


def version_resource(program):
    """The fixed version numbers and the string table's texts."""
    data = open(program, "rb").read()
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if not check(at >= 0, "no version resource"):
        return None, {}
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", data, at + 8)
    numbers = [(file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF),
               (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF)]
    texts = {}
    for key in ("FileVersion", "ProductVersion", "ProductName", "CompanyName"):
        pattern = (key + "\0").encode("utf-16-le") + b"(?:\0\0)*((?:[^\0].|\0[^\0])*?)\0\0"
        found = re.search(pattern, data[at:], re.S)
        if found:
            texts[key] = found.group(1).decode("utf-16-le")
    return numbers, texts


def main(argv):
    folder, product, version, arch, url, download_folder = argv
    stem = product.replace(" ", "-")
    name = f"{stem}-{version}-{arch}.exe"
    identifier = product.replace(" ", ".")
    check(sorted(os.listdir(folder)) == sorted([name, "SHA256SUMS", "winget"]),
          f"release folder holds {sorted(os.listdir(folder))}")
    program = os.path.join(folder, name)
    if not check(os.path.isfile(program), f"{name} is missing"):
        return report()
    sha256 = hashlib.sha256(open(program, "rb").read()).hexdigest()
    sums = open(os.path.join(folder, "SHA256SUMS"), encoding="ascii").read()
    check(sums == f"{sha256}  {name}\n", f"SHA256SUMS is {sums!r}")

    numbers, texts = version_resource(program)
    parts = [int(part) for part in version.split(".")] + [0] * (4 - len(version.split(".")))
    check(numbers == [tuple(parts)] * 2, f"version numbers {numbers}, expected {parts}")
    check(texts.get("FileVersion") == version and texts.get("ProductVersion") == version,
          f"version texts {texts}")
    check(texts.get("ProductName") == product, f"ProductName {texts.get('ProductName')!r}")

    manifests = os.path.join(folder, "winget")
    expected = [f"{identifier}.yaml", f"{identifier}.installer.yaml", f"{identifier}.locale.en-US.yaml"]
    check(sorted(os.listdir(manifests)) == sorted(expected), f"winget/ holds {sorted(os.listdir(manifests))}")
    version_manifest = read_manifest(os.path.join(manifests, expected[0]))
    check_common(version_manifest, "version", identifier, version)
    check(version_manifest.get("DefaultLocale") == "en-US", "DefaultLocale is not en-US")
    installer_manifest = read_manifest(os.path.join(manifests, expected[1]))
    check_common(installer_manifest, "installer", identifier, version)
    check_installer_manifest(installer_manifest, arch, sha256, download_folder + name)
    locale_manifest = read_manifest(os.path.join(manifests, expected[2]))
    check_common(locale_manifest, "defaultLocale", identifier, version)
    check_locale_manifest(locale_manifest, product, url)
    return report()


def report():
    for problem in problems:
        print("release check:", problem, file=sys.stderr)
    print("release check:", "FAILED" if problems else "ok")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
