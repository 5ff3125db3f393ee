-- The refusal of a sale without tax, in the words of motivo_exencion()'s answer ('' for 0).
CREATE OR REPLACE FUNCTION texto_exencion(p_motivo integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_motivo
        WHEN 2 THEN 'El cliente seleccionado no esta designado como excento, no se le puede facturar sin impuesto, contacte con contabilidad'
        WHEN 3 THEN 'El cliente seleccionado no tiene definido tipo de excencion que maneja, contacte a contabilidad, no se puede facturar sin impuesto'
        WHEN 5 THEN 'El cliente seleccionado no esta designado como excento y carece de tipo de excencion, contacte a contabilidad, no se puede facturar sin impuesto'
        ELSE ''
    END
$$;
