#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The application's printer and its paper. One printer is current for the whole program: a layout
// that names its printer makes it current, and it stays current for every later print that does not
// choose its own.
namespace PrinterControl {

// Installed printers by device name, in the system's order.
QStringList ImpresorasInstaladas();
// Replaces the list the system gives (tests, and workstations without a print server).
void FijarFuenteImpresoras(std::function<QStringList()> fuente);

// The printer the next document goes to: the system's default until a layout chooses another.
QString ImpresoraActual();
void FijarImpresoraActual(const QString& nombre);

// The first installed printer whose device name, trimmed, equals the trimmed setting (letter case
// counts) becomes current. Answers false, and leaves the current printer alone, when none matches
// (also for an empty setting).
bool ElegirImpresora(const QString& nombreDispositivo);

// A custom paper, in tenths of a millimetre, as the driver keeps it.
struct Papel {
    int anchoDecimasMm = 2032;
    int largoDecimasMm = 0;
};

// 254 x inches, rounded to the nearest tenth of a millimetre, halves to the even neighbour.
int LargoEnDecimasMm(double pulgadas);

// Gives the current printer a custom paper 8 inches wide and `largo` inches long for its next
// document. Does nothing when the current printer is not installed or the length does not fit the
// driver's 16-bit field.
void FijarLargoPapel(QWidget* ventana, double largo);

// The custom paper set for a printer, if any.
std::optional<Papel> PapelPersonalizado(const QString& impresora);
void OlvidarPapeles();

}  // namespace PrinterControl
