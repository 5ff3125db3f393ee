-- A row of the exchange log written on a connection of its own (escritura_autonoma): a refused outcome
-- stays on record even when the caller rolls its transaction back.
CREATE OR REPLACE FUNCTION autonomo_bitacora(p_fila jsonb) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO edocs_bitacora (esquema, tipodoc, serie, numero, paso, resultado, descripcion, idusuario, idsesion)
    SELECT b.esquema, b.tipodoc, coalesce(b.serie, ''), b.numero, b.paso, b.resultado, b.descripcion, b.idusuario, b.idsesion
      FROM jsonb_populate_record(NULL::edocs_bitacora, p_fila) b;
    RETURN '';
END $$;
