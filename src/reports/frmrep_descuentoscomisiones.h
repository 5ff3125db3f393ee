#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QString>

class QLineEdit;

// The discounts of one commission cut, by its number.
class frmRep_DescuentosComisiones : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmRep_DescuentosComisiones(const shell::ArgumentosVentana& argumentos = {});
    void Imprimir();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* Corte_ = nullptr;
    bool abrirMenu_ = true;
};
