#!/usr/bin/env bash
# The Windows Installer package of the Windows build, made with wixl: a
# per-machine install of the zip's folder into Program Files\Mishen, a
# Start-menu shortcut «Мишень» with the program's icon, and an Add/Remove
# Programs entry with name, version, publisher and icon. The upgrade code is
# the product's for good: a newer MSI replaces an installed older one, an
# older one refuses to replace a newer. Every file is a component of its own,
# so that the removal takes each away.
#
# usage: msi.sh FOLDER ICON VERSION OUTPUT.msi
# FOLDER is the Windows build's installed folder (mishen.exe, SDL2.dll, the
# texts and web/), ICON the program's .ico.
set -euo pipefail

usage="usage: msi.sh FOLDER ICON VERSION OUTPUT.msi"
folder=$(realpath "${1:?$usage}")
icon=$(realpath "${2:?$usage}")
version=${3:?$usage}
output=$(realpath -m "${4:?$usage}")
upgradeCode=400EA5A3-DD03-4D22-A73D-FCA262F0F3BB  # never to change
manufacturer="The Mishen developers"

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
            echo "$indent<Component Id=\"$component\" Guid=\"*\" Win64=\"yes\">"
            echo "$indent  <File Id=\"$(id f "$path")\" Name=\"$(xml "$name")\" Source=\"files/$(xml "$path")\" KeyPath=\"yes\"/>"
            echo "$indent</Component>"
        fi
    done
}

files=$(emit "" "          ")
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
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Mishen">
$files
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="StartMenuShortcut" Guid="*" Win64="yes">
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
(cd "$work" && wixl -a x64 -o "$output" mishen.wxs)

# wixl drops the tables' non-ASCII strings: the Russian texts are put in
# afterwards, once the database's code page is Cyrillic (1251).
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
(cd "$work" && msibuild "$output" -i _ForceCodepage.idt)
update() { msibuild "$output" -q "UPDATE \`$1\` SET \`$2\`='$4' WHERE \`$2\`='$3'"; }
update Property Value @NAME@ "Мишень"
update Shortcut Name @NAME@ "Мишень"
update Shortcut Description @DESCRIPTION@ "Урок физики: выстрел из пушки по падающей бомбе"
update Feature Title @NAME@ "Мишень"
update CustomAction Target @DOWNGRADE@ "Уже установлена более новая версия «Мишени»."
for table in Property Shortcut Feature CustomAction; do
    ! msiinfo export "$output" "$table" | grep -q '@[A-Z]*@' ||
        { echo "msi.sh: a text was not put into the $table table" >&2; exit 1; }
done
echo "The MSI: $output"
