/*
 * Turns an error code into the Polish text for the user and shows it in a message box.
 */
#include "core/CBlad.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"

// The base class gets the same fixed text for every code; what the user reads comes from
// CodeMessage.
CBlad::CBlad(int16_t code) : plat::Exception("Blad"), Code(code) {}

plat::AnsiString CBlad::CodeMessage() const {
    switch (Code) {
    case ErrNoResources:
        return "          Brak zasobów !\n\nProszę przeinstalować program.";
    case ErrScreenTooSmall:
        return "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.";
    case ErrStatisticsFile:
        return "Plik statystyk nie został poprawnie stworzony.";
    case ErrSettingsFile:
        return "Brak dostępu do pliku konfiguracyjnego programu. Program zakończy działanie.";
    // The constructor takes only the code, so whoever throws this one must fill Text separately.
    case ErrOwnText:
        return Text;
    default:
        return "";
    }
}

void CBlad::Show(plat::TForm* owner) const {
    const plat::HWND window = owner ? owner->Handle() : plat::Application->Handle();
    plat::MessageBox(window, CodeMessage(), "Gadulinki Kwadro - Błąd", plat::MB_ICONINFORMATION | plat::MB_OK);
}
