#pragma once
#include "ui/ventana.h"

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace shell {
class Llamadas;
}

// The instructions of one order: its Tag is the order's key ("SERIE-NUMERO"), its title the opener's.
// Every activation reads them anew (text not yet saved is replaced); closing, by Esc or any other way,
// saves what the box holds. It disables and enables no other window.
class frmCon_Notas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString clave{};  // "SERIE-NUMERO"
        QString titulo{};
    };
    static frmCon_Notas* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCon_Notas(const Apertura& apertura);
    void Cargar();

    // xopGetPedidos 'Q': the instructions ("" when the order has none); nothing when the read failed.
    static std::optional<QString> Leer(shell::Llamadas& db, const QString& clave);
    // xopSetPedidos 'P', whether the text changed or not; a refusal is shown.
    static bool Guardar(shell::Llamadas& db, const QString& clave, const QString& texto);

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Titulo_ = nullptr;
    QPlainTextEdit* Instrucciones_ = nullptr;
    bool guardada_ = false;
};
