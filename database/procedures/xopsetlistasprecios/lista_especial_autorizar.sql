-- Authorizes (p_autorizar) one pending line of a special list, or withdraws its authorization so it waits
-- again, for a holder of VX02. The line is locked first, so of two supervisors ticking it at once one acts
-- and the other is told what the first did. Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION lista_especial_autorizar(p_usuario text, p_idtabla integer, p_autorizar boolean)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    d listas_precios_det%ROWTYPE;
BEGIN
    IF NOT permiso_usuario(p_usuario, 'VX02') THEN
        RETURN texto_sin_permiso('VX02');
    END IF;
    SELECT x.* INTO d FROM listas_precios_det x JOIN listas_precios l ON l.idlistaprecios = x.idlistaprecios
     WHERE x.idtabla = p_idtabla AND l.sistema = 0
       FOR UPDATE OF x;
    IF d.idtabla IS NULL THEN
        RETURN 'EL PRECIO YA NO EXISTE';
    END IF;
    IF p_autorizar THEN
        IF d.estado = 'A' THEN
            RETURN 'EL PRECIO YA ESTA AUTORIZADO';
        END IF;
        UPDATE listas_precios_det SET estado = 'A', idusuarioautoriza = p_usuario, fechaautoriza = localtimestamp
         WHERE idtabla = p_idtabla;
    ELSE
        IF d.estado <> 'A' THEN
            RETURN 'EL PRECIO NO ESTA AUTORIZADO';
        END IF;
        UPDATE listas_precios_det SET estado = 'P', idusuarioautoriza = NULL, fechaautoriza = NULL WHERE idtabla = p_idtabla;
    END IF;
    RETURN '';
END $$;
