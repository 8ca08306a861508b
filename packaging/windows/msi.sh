#!/usr/bin/env bash
# The Windows Installer package of the Windows build, made with wixl: a
# per-machine install of the zip's folder into Program Files\Mishen, a
# Start-menu shortcut «Мишень» with the program's icon, and an Add/Remove
# Programs entry with name, version, publisher, icon, install location,
# contact, help and home page (the build's release.env: cmake/Release.cmake).
# The upgrade code is the product's for good, the 64-bit and the 32-bit
# package's alike (either replaces the other): a newer MSI replaces an
# installed older one, and so does a rebuild of the same version (its
# product code is new each build), leaving one entry; an older one refuses
# to replace a newer, saying so in Russian and English. Every file is a
# component of its own, so that the removal takes each away.
#
# The public properties FULLSCREEN, VARIANT, PROBLEM, SCALE, KEYS, PICTURES
# and LANG, given on the msiexec command line (msiexec /i mishen.msi /qn
# FULLSCREEN=1 VARIANT=7), write the program's policy for every user: a
# string value of the same name in lower case under
# HKLM\Software\Policies\Mishen, for each one given only; the removal takes
# them away.
#
# usage: msi.sh FOLDER ICON VERSION OUTPUT.msi RELEASE-ENV [x64|x86]
# FOLDER is the Windows build's installed folder (mishen.exe, SDL2.dll, the
# texts and web/), ICON the program's .ico, RELEASE-ENV the build's
# release.env; the package is 64-bit (x64, the default) or 32-bit (x86).
set -euo pipefail

usage="usage: msi.sh FOLDER ICON VERSION OUTPUT.msi RELEASE-ENV [x64|x86]"
folder=$(realpath "${1:?$usage}")
icon=$(realpath "${2:?$usage}")
version=${3:?$usage}
output=$(realpath -m "${4:?$usage}")
release=$(realpath "${5:?$usage}")
arch=${6:-x64}
upgradeCode=400EA5A3-DD03-4D22-A73D-FCA262F0F3BB  # never to change
. "$release"
manufacturer=${MISHEN_VENDOR:?$release sets no MISHEN_VENDOR}
case $arch in
    x64) win64=yes programFiles=ProgramFiles64Folder ;;
    x86) win64=no programFiles=ProgramFilesFolder ;;
    *) echo "$usage" >&2; exit 2 ;;
esac
# The settings an administrator may give as properties, as the policy names them.
policies=(fullscreen variant problem scale keys pictures lang)

[ -f "$folder/mishen.exe" ] || { echo "msi.sh: no mishen.exe in $folder" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wxs="$work/mishen.wxs"
# wixl takes sources relative to the folder it runs in.
ln -s "$folder" "$work/files"
cp "$icon" "$work/mishen.ico"

# A file's or folder's id: letters, digits, dots and underscores only, made
# unique by its path.
id() { printf '%s_%s' "$1" "$(printf '%s' "$2" | md5sum | cut -c1-16)"; }
xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

# The folder's files and subfolders, as Directory, Component and File elements.
emit() {
    local relative=$1 indent=$2 entry name path
    for entry in "$folder${relative:+/$relative}"/*; do
        name=$(basename "$entry")
        path=${relative:+$relative/}$name
        if [ -d "$entry" ]; then
            echo "$indent<Directory Id=\"$(id dir "$path")\" Name=\"$(xml "$name")\">"
            emit "$path" "$indent  "
            echo "$indent</Directory>"
        else
            local component
            component=$(id file "$path")
            echo "$indent<Component Id=\"$component\" Guid=\"*\" Win64=\"$win64\">"
            echo "$indent  <File Id=\"$(id f "$path")\" Name=\"$(xml "$name")\" Source=\"files/$(xml "$path")\" KeyPath=\"yes\"/>"
            echo "$indent</Component>"
        fi
    done
}

files=$(emit "" "          ")
# One component a policy value, installed only when its property is given
# (its condition is put into the Component table afterwards: wixl takes no
# Condition element there).
policyComponents=$(for name in "${policies[@]}"; do
    property=${name^^}
    cat <<WXS
      <Component Id="Policy_$name" Guid="*" Win64="$win64">
        <RegistryValue Root="HKLM" Key="Software\\Policies\\Mishen" Name="$name" Type="string"
                       Value="[$property]" KeyPath="yes"/>
      </Component>
WXS
done)
exeId=$(id f mishen.exe)
{
    cat <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="@NAME@" Language="1049" Codepage="1251" Version="$version"
           Manufacturer="$manufacturer" UpgradeCode="$upgradeCode">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Languages="1049" SummaryCodepage="1251" Manufacturer="$manufacturer"
             Description="Мишень $version — урок физики" Comments="Школьный урок физики: выстрел из пушки по падающей бомбе"/>
    <MajorUpgrade DowngradeErrorMessage="@DOWNGRADE@"/>
    <Media Id="1" Cabinet="mishen.cab" EmbedCab="yes"/>
    <Icon Id="mishen.ico" SourceFile="mishen.ico"/>
    <Property Id="ARPPRODUCTICON" Value="mishen.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Property Id="ARPCONTACT" Value="$(xml "$MISHEN_CONTACT")"/>
    <Property Id="ARPHELPLINK" Value="$(xml "$MISHEN_HELP_PAGE")"/>
    <Property Id="ARPURLINFOABOUT" Value="$(xml "$MISHEN_HOMEPAGE")"/>
    <CustomAction Id="SetInstallLocation" Property="ARPINSTALLLOCATION" Value="[INSTALLDIR]"/>
    <InstallExecuteSequence>
      <Custom Action="SetInstallLocation" After="CostFinalize"/>
    </InstallExecuteSequence>
    <Directory Id="TARGETDIR" Name="SourceDir">
$policyComponents
      <Directory Id="$programFiles">
        <Directory Id="INSTALLDIR" Name="Mishen">
$files
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="StartMenuShortcut" Guid="*" Win64="$win64">
          <Shortcut Id="StartMenuShortcut" Name="@NAME@" Description="@DESCRIPTION@"
                    Target="[INSTALLDIR]mishen.exe" WorkingDirectory="INSTALLDIR" Icon="mishen.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\Mishen" Name="StartMenuShortcut" Type="integer" Value="1"
                         KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Mishen" Title="@NAME@" Level="1">
      <ComponentRef Id="StartMenuShortcut"/>
WXS
    for name in "${policies[@]}"; do echo "      <ComponentRef Id=\"Policy_$name\"/>"; done
    # The component list, from the same walk.
    while read -r line; do
        [[ "$line" =~ \<Component\ Id=\"([^\"]+)\" ]] && echo "      <ComponentRef Id=\"${BASH_REMATCH[1]}\"/>"
    done <<<"$files"
    cat <<WXS
    </Feature>
  </Product>
</Wix>
WXS
} >"$wxs"
grep -q "Id=\"$exeId\"" "$wxs" || { echo "msi.sh: mishen.exe missing from the package" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
[ -z "${MISHEN_MSI_KEEP_WXS:-}" ] || cp "$wxs" "$MISHEN_MSI_KEEP_WXS"
(cd "$work" && wixl -a "$arch" -o "$output" mishen.wxs)

# wixl drops the tables' non-ASCII strings: the Russian texts are put in
# afterwards, once the database's code page is Cyrillic (1251).
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
(cd "$work" && msibuild "$output" -i _ForceCodepage.idt)
update() { msibuild "$output" -q "UPDATE \`$1\` SET \`$2\`='$4' WHERE \`$2\`='$3'"; }
update Property Value @NAME@ "Мишень"
update Shortcut Name @NAME@ "Мишень"
update Shortcut Description @DESCRIPTION@ "Урок физики: выстрел из пушки по падающей бомбе"
update Feature Title @NAME@ "Мишень"
update LaunchCondition Description @DOWNGRADE@ \
    "Уже установлена более новая версия «Мишени». A newer version of Mishen is already installed."
# The same version found as an older one (VersionMax inclusive, 512), so
# that a rebuild replaces it instead of installing beside it; a downgrade
# (VersionMin exclusive) is still refused.
# (Attributes is a part of the table's key: the row is put in anew.)
msibuild "$output" -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\`='WIX_UPGRADE_DETECTED'"
msibuild "$output" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) \
    VALUES ('{$upgradeCode}', '$version', 513, 'WIX_UPGRADE_DETECTED')"
[ "$(msiinfo export "$output" Upgrade | tr -d '\r' | awk -F '\t' '$7 == "WIX_UPGRADE_DETECTED" { print $3 "|" $5 }')" = \
    "$version|513" ] || { echo "msi.sh: the Upgrade table does not take the same version" >&2; exit 1; }
# The install location into the Add/Remove Programs entry: set once the
# folder is known, before the product is registered (wixl puts a custom
# action at the end of the sequence, whatever it is told).
msibuild "$output" -q "UPDATE \`InstallExecuteSequence\` SET \`Sequence\`=1001 WHERE \`Action\`='SetInstallLocation'"
# A policy component is installed only when its property is given, and
# taken away on removal whatever is given then: wine's installer weighs the
# condition again at the removal (Windows only at the install), and a false
# one would leave the value behind.
for name in "${policies[@]}"; do
    msibuild "$output" -q "UPDATE \`Component\` SET \`Condition\`='${name^^} OR REMOVE=\"ALL\"' WHERE \`Component\`='Policy_$name'"
done
# The policy properties pass from the command line to the install's
# elevated part (a user's msiexec as well as an administrator's).
secure=$(msiinfo export "$output" Property | tr -d '\r' | awk -F '\t' '$1 == "SecureCustomProperties" { print $2 }')
for name in "${policies[@]}"; do secure="$secure;${name^^}"; done
msibuild "$output" -q "UPDATE \`Property\` SET \`Value\`='${secure#;}' WHERE \`Property\`='SecureCustomProperties'"
# No placeholder left in any table.
# (Run in the scratch folder: the export of a table with binary columns
# writes their streams into a folder named after it.)
for table in $(msiinfo tables "$output"); do
    ! (cd "$work" && msiinfo export "$output" "$table" 2>/dev/null) | grep -q '@[A-Z]*@' ||
        { echo "msi.sh: a text was not put into the $table table" >&2; exit 1; }
done
echo "The MSI: $output"
