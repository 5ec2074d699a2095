; Tiltmend's installer: per user by default, for all users as a choice (or
; /AllUsers); /S installs and uninstalls silently. It adds a Start menu entry,
; the Explorer context-menu entries for folders and JPEG photos, and an entry in
; "Apps & features", and never changes which program opens photos or folders.
;
; makensis -DVERSION=x.y -DDIST=<folder with the program> -DFILELIST=<its files, as
; Delete and RMDir lines> -DOUTFILE=<setup.exe>

Unicode true
Target amd64-unicode
ManifestDPIAware true

!define APP "Tiltmend"
!define PUBLISHER "Korvello"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define SETTINGS_KEY "Software\${PUBLISHER}\${APP}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${APP}"
OutFile "${OUTFILE}"
; No installer-maker's version line at the foot of the pages.
BrandingText " "
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} installer"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${DIST}\tiltmend.ico"
!define MUI_UNICON "${DIST}\tiltmend.ico"
; Our own picture beside the finishing page, not the installer-maker's.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\wizard.bmp"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tiltmend.exe"
; The first start after an install shows the first-use introduction.
!define MUI_FINISHPAGE_RUN_PARAMETERS "--tutorial"
; Tiltmend's terms, and where the licences of what comes with it are.
!insertmacro MUI_PAGE_LICENSE "${DIST}\licence.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's Windows language where it is one of these
; (the first is the default); the licence stays in English, as it is written.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"

; The Explorer entry, named in the language of the install.
LangString VERB ${LANG_ENGLISH} "Turn upright with Tiltmend"
LangString VERB ${LANG_GERMAN} "Mit Tiltmend aufrichten"
LangString VERB ${LANG_FRENCH} "Redresser avec Tiltmend"
LangString VERB ${LANG_SPANISH} "Enderezar con Tiltmend"
LangString REMOVE_SETTINGS ${LANG_ENGLISH} "Also remove your ${APP} settings?"
LangString REMOVE_SETTINGS ${LANG_GERMAN} "Auch Ihre Einstellungen für ${APP} entfernen?"
LangString REMOVE_SETTINGS ${LANG_FRENCH} "Supprimer aussi vos réglages de ${APP} ?"
LangString REMOVE_SETTINGS ${LANG_SPANISH} "¿Eliminar también su configuración de ${APP}?"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The classic shell verb under the chosen hive's Software\Classes; %1 is quoted
; so that folders and photos with spaces arrive as one argument.
!macro AddVerb KEY
    WriteRegStr SHCTX "Software\Classes\${KEY}\shell\${APP}" "" "$(VERB)"
    WriteRegStr SHCTX "Software\Classes\${KEY}\shell\${APP}" "Icon" "$INSTDIR\Tiltmend.exe,0"
    WriteRegStr SHCTX "Software\Classes\${KEY}\shell\${APP}\command" "" '"$INSTDIR\Tiltmend.exe" "%1"'
!macroend

!macro RemoveVerb KEY
    DeleteRegKey SHCTX "Software\Classes\${KEY}\shell\${APP}"
    ; Only the keys that the verb alone made, and only when nothing else is in them.
    DeleteRegKey /ifempty SHCTX "Software\Classes\${KEY}\shell"
!macroend

!define EXTENSIONS ".jpg .jpeg .jpe .jfif"

Section "Tiltmend" Main
    SetOutPath "$INSTDIR"
    File /r "${DIST}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Tiltmend.exe"

    !insertmacro AddVerb "Directory"
    !insertmacro AddVerb "SystemFileAssociations\.jpg"
    !insertmacro AddVerb "SystemFileAssociations\.jpeg"
    !insertmacro AddVerb "SystemFileAssociations\.jpe"
    !insertmacro AddVerb "SystemFileAssociations\.jfif"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tiltmend.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !insertmacro RemoveVerb "Directory"
    !insertmacro RemoveVerb "SystemFileAssociations\.jpg"
    !insertmacro RemoveVerb "SystemFileAssociations\.jpeg"
    !insertmacro RemoveVerb "SystemFileAssociations\.jpe"
    !insertmacro RemoveVerb "SystemFileAssociations\.jfif"
    DeleteRegKey /ifempty SHCTX "Software\Classes\SystemFileAssociations\.jpg"
    DeleteRegKey /ifempty SHCTX "Software\Classes\SystemFileAssociations\.jpeg"
    DeleteRegKey /ifempty SHCTX "Software\Classes\SystemFileAssociations\.jpe"
    DeleteRegKey /ifempty SHCTX "Software\Classes\SystemFileAssociations\.jfif"
    DeleteRegKey /ifempty SHCTX "Software\Classes\SystemFileAssociations"
    DeleteRegKey /ifempty SHCTX "Software\Classes\Directory"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    Delete "$SMPROGRAMS\${APP}.lnk"

    ; The settings are the user's: kept unless asked (/RemoveSettings when silent).
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/RemoveSettings" $1
    ${If} ${Errors}
        MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(REMOVE_SETTINGS)" /SD IDNO IDNO keep
    ${EndIf}
    ; The settings of the user who uninstalls, in either install mode.
    SetShellVarContext current
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\${PUBLISHER}"
    Delete "$APPDATA\${PUBLISHER}\${APP}.ini"
    RMDir "$APPDATA\${PUBLISHER}"
    ; The undo history goes with them; the originals it kept stay in the
    ; Recycle Bin, where the user can still restore them.
    RMDir /r "$LOCALAPPDATA\${APP}\journal"
    RMDir "$LOCALAPPDATA\${APP}"
keep:
    ; Exactly the files this version installed, so that nothing a user put in
    ; the folder is lost; the folder goes only when that leaves it empty.
    !include "${FILELIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
